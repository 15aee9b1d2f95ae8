/*
 * Builds the list of names by splitting one long string at its spaces, so no name can contain a
 * space itself. Each call makes a new vector; GameManagerAll keeps one in `names` and picks from
 * that.
 */
#include "core/state/bot_names.h"

#include "core/text.h"

namespace windup {

std::vector<std::string> BotNames() {
  // Adjacent literals are joined before the split, so each one but the last must end with a space.
  // Without it "Bonbon" and "Bongo" would become the single name "BonbonBongo". Bobbin, Sprocket
  // and Toffee stand in the list twice, so an even pick over its entries gives them twice the
  // chance of the others.
  return Split(
      "Acorn Alfie Bangle Banjo Barnaby Bauble Beanbag Bellows Biscuit Blinker Bobbin Bodkin Boing Bolt Bonbon "
      "Bongo Bramble Brass Bristle Bubbles Buckle Bumble Bunting Buttons Candy Caramel Carousel Chalky Checkers "
      "Chime Chutney Cinder Clank Clatter Clicker Clover Cobble Coggle Comet Confetti Copper Corky Cracker Cranky "
      "Crayon Cricket Crumpet Cymbal Dapple Dimple Dinky Dizzy Dobbin Domino Doodle Dowel Drummer Dumpling Dusty "
      "Ember Fable Fiddle Fidget Fizz Flannel Flicker Flint Flywheel Frisk Fudge Gadget Gasket Gimbal Ginger "
      "Glimmer Gumdrop Hazel Hinge Hobnob Hopscotch Inkpot Jangle Jigsaw Jingle Juniper Kazoo Kettle Kipper "
      "Knuckles Lantern Latch Lolly Maple Marbles Marzipan Mittens Muffin Nibbles Nickel Noodle Nutmeg Paddle "
      "Patches Pebble Penny Pepper Pewter Piccolo Pickle Pinwheel Pippin Plucky Pocket Pogo Pompom Popcorn Pretzel "
      "Puddle Pulley Quill Quoit Raffle Ratchet Rattle Ribbon Rivet Rocker Rusty Satchel Scribble Sherbet Skipper "
      "Skittle Snapper Socket Spangle Spindle Spinner Spool Sprocket Squeak Stitch Tassel Thimble Ticker Tiddly "
      "Tinsel Toffee Toggle Trinket Truffle Tumble Twiddle Waffle Walnut Whirl Whistle Widget Wobble Zigzag Bobbin "
      "Sprocket Toffee",
      ' ');
}

}  // namespace windup
