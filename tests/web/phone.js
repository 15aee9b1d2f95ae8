// Plays the browser's client as a phone does, by touch, on a real windup-server that serves it: signs up, is signed
// in again by the saved login after a reload, picks a hero, buys an item, plays a short match against bots with the
// stick, a look and the fire button to its end, is paid once by the server, and comes home to the new balance.
//
//   node tests/web/phone.js BUILD      BUILD holds windup-server and the browser's client in web/
'use strict';

const { kPhone, kRetry, kScreenPatience, fail, until, openGame, signUp, booksOf, main } = require('./browser');

// A short match in every mode, and no gift at home to close first.
const kTitleData = JSON.stringify({ give_taunt: 0, match_time: 30, match_time_1: 30, match_time_2: 30,
                                    match_time_3: 30, match_time_4: 30, match_time_5: 30, match_time_6: 30 });
// The server's bounds of a match reward: its least, and the title data's "max_coin_per_match".
const kLeastReward = 50;
const kMostReward = 600;
const kItem = 'round_glasses';  // bought with iron keys
const kHero = 'Heavy';
const kMatchPatience = 90000;  // milliseconds for a match to load and its countdown to end
const kLongestMatch = 240000;  // from the start of the match to its reward
const kHolds = 2;  // of the fire button in one life
const kCountingUp = 1000;  // milliseconds in which a counter that still counts moves on

// A number that counts up, once it has stopped.
async function settledNumber(player, control) {
  let last = await player.readNumber(control);
  for (;;) {
    await player.page.waitForTimeout(kCountingUp);
    const now = await player.readNumber(control);
    if (now === last) return now;
    last = now;
  }
}

async function pickHero(player, shots) {
  await player.touch('Heroes');
  // The list takes touches once it has slid in.
  await until(`the hero chooser did not show the ${kHero}`, kScreenPatience, async () => {
    await player.touch(`Classes/${kHero}`);
    await player.page.waitForTimeout(kRetry);
    return (await player.read('ClassName')) === kHero.toUpperCase();
  });
  await player.photograph(shots, 'heroes');
  await player.touch('Choose');
  await player.dismissPanels();
}

async function buyItem(player, address, name, shots) {
  const before = await booksOf(address, name);
  await player.touchAll(['Shop', `Items/${kItem}`]);
  const price = await player.readNumber('BuyWithIronKeys/Caption');
  await player.photograph(shots, 'shop');
  await player.touchAll(['BuyWithIronKeys', 'Buy']);
  let after = before;
  await until(`the server did not sell ${kItem}`, kMatchPatience, async () => {
    after = await booksOf(address, name);
    return after.items.includes(kItem);
  });
  if (after.ironKeys !== before.ironKeys - price) {
    fail(`${kItem} for ${price} took the keys from ${before.ironKeys} to ${after.ironKeys}`);
  }
  await player.touchAll(['Notice/Confirm', 'Shop/Back']);
  await player.dismissPanels();
  console.log(`bought ${kItem} for ${price} iron keys`);
}

// Holds the fire button, which must empty some of the clip. A reload that ends during a hold refills it, so a hold
// that left no less is held again from the new reading.
function holdFire(player) {
  return player.whileAlive(async () => {
    let shots = null;
    for (let hold = 0; hold < kHolds && !(shots && shots.left < shots.loaded); ++hold) {
      const loaded = await player.readNumber('Ammo/Clip');
      await player.drag('Fire', { x: 0, y: 0 }, 1500);
      shots = { loaded, left: await player.readNumber('Ammo/Clip') };
    }
    return shots;
  }, ({ loaded, left }) => left < loaded,
  ({ loaded, left }) => `a held fire button left the clip at ${left} of ${loaded}`);
}

// Plays a match against bots to its reward, and returns the reward shown.
async function playWithBots(player, shots) {
  await player.touchAll(['Play', 'StartWithBots']);
  await player.find('Fire', kMatchPatience);
  await player.photograph(shots, 'match');
  await until('the countdown did not end', kMatchPatience,
              async () => !(await player.read('TopBar/Clock/Time')).startsWith('start in'));
  // At the spawn first, before the walk takes the hero into the fight. The fire button looks too, as the thumb on it
  // slides.
  const aimed = await player.hero();
  await player.drag('Fire', { x: -120, y: 0 }, 600);
  if ((await player.hero()).yaw === aimed.yaw) fail('a slide of the thumb on the fire button did not turn the view');
  const { loaded, left } = await holdFire(player);
  const { metres, degrees } = await player.walkAndLook();
  await player.photograph(shots, 'fight');
  await player.read('Coins/Amount', kLongestMatch);  // once the reward has been paid
  const reward = await settledNumber(player, 'Coins/Amount');
  const result = await player.read('Result');
  if (!['Victory', 'Defeated', 'Match Draw'].includes(result)) fail(`the match ended in '${result}'`);
  await player.photograph(shots, 'result');
  await player.touch('Collect');
  console.log(`walked ${metres.toFixed(1)} m, turned ${degrees.toFixed(0)} degrees and fired ${loaded - left} shots ` +
              `against bots; the match ended in ${result}`);
  return reward;
}

// From the end of a match back to the home screen, past a new medal if there is one.
async function goHome(player) {
  await player.touchAll(['CrateQuestion/No', 'Board/Home']);
  await until('the medals kept the way home shut', kMatchPatience, async () => {
    const home = await player.spot('GoHome');
    if (home) {
      await player.page.touchscreen.tap(home.x, home.y);
      return true;
    }
    const ok = await player.spot('OK');
    if (ok) await player.page.touchscreen.tap(ok.x, ok.y);
    return false;
  });
  return player.readNumber('IronKeys', kMatchPatience);
}

main(kPhone, async ({ context, address, shots, watch }) => {
  const name = `Pocket${process.pid % 10000}`;
  const player = await openGame(context, address);
  watch(player);
  await player.touch('Privacy/Accept');
  await player.photograph(shots, 'sign_in');
  await signUp(player, name);
  await player.touch('FirstTime/OK', kMatchPatience);  // once the account and the home scene have loaded
  const keys = await player.read('IronKeys');
  await player.photograph(shots, 'home');

  // The saved login, in the browser's own storage, signs in again after a reload.
  await player.page.reload();
  await player.awaitGame();
  if ((await player.read('IronKeys', kMatchPatience)) !== keys) fail('a reload did not come home to the same keys');
  await player.photograph(shots, 'home_again');
  console.log(`signed up, came home with ${keys} iron keys, and was signed in again after a reload`);

  await player.dismissPanels();
  await pickHero(player, shots);
  await buyItem(player, address, name, shots);

  const before = await booksOf(address, name);
  const reward = await playWithBots(player, shots);
  if (reward < kLeastReward || reward > kMostReward) fail(`a reward of ${reward} is outside the server's bounds`);
  const after = await booksOf(address, name);
  if (after.ironKeys !== before.ironKeys + reward) {
    fail(`a reward of ${reward} took the server's keys from ${before.ironKeys} to ${after.ironKeys}`);
  }
  const shown = await goHome(player);
  const atHome = await booksOf(address, name);
  if (atHome.ironKeys !== after.ironKeys) {
    fail(`going home moved the server's keys from ${after.ironKeys} to ${atHome.ironKeys}`);
  }
  if (shown !== atHome.ironKeys) fail(`home shows ${shown} iron keys where the server has ${atHome.ironKeys}`);
  await player.dismissPanels();
  await player.photograph(shots, 'home_after_match');
  console.log(`was paid ${reward} keys once, and home shows the server's ${shown}`);
}, { 'title_data.json': kTitleData });
