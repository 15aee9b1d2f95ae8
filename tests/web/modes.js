// Every kind of match in a phone's browser, entered as a player enters it, on a real windup-server that serves the
// client. Each shows its own objective and goes on: its clock runs, and in the score match, the robots' and the
// impostor scene the stick walks the hero and a drag turns its view.
//
//   node tests/web/modes.js BUILD online     the sound waits for the first touch and then plays, and the score match,
//                                            capture the flag, king of the hill and payload are played with bots over
//                                            the relay's WebSocket
//   node tests/web/modes.js BUILD offline    with the relay out of reach the robots are fought offline, past the panel
//                                            of a server that does not answer either; and the impostor scene, which
//                                            only the command line opens
//
// BUILD holds windup-server and the browser's client in web/.
'use strict';

const { kPhone, kRetry, fail, until, openGame, signUp, main } = require('./browser');

// No gift at home to close first.
const kTitleData = JSON.stringify({ give_taunt: 0 });
const kMatchPatience = 120000;  // milliseconds for a match to be found and loaded, or for a home to come back
const kSoundPatience = 5000;
const kClockTick = 2500;  // milliseconds in which a running clock shows another second

const kGoals = {
  flags: /^Steal the (blue|red) briefcase and bring it to the (red|blue) stand$/,
  hill: /^Hold the ring under the crown/,
  payload: /^Sta(nd|y) by the cart/,
  robots: /^Keep the robots' bomb from the fuse box/,
};
// Each kind's tab and map in the chooser, the row that shows its objective, the goal line of its countdown, and the
// name of its picture. The rows of the other kinds are not shown beside it.
const kModeRows = ['Flags', 'Hill', 'Payload', 'Robots', 'Minimap'];
const kChooserModes = [
  { tab: 'Payload', map: 'Branch Line', row: 'Payload', goal: kGoals.payload, shot: 'payload' },
  { tab: 'Competitive', map: 'Block Town', row: null, goal: null, shot: 'score', walks: true },
  { tab: 'Capture the Flag', map: 'Bookshelves', row: 'Flags', goal: kGoals.flags, shot: 'flags' },
  { tab: 'King of the Hill', map: 'Birthday Table', row: 'Hill', goal: kGoals.hill, shot: 'hill' },
];
const kOfflineMode = {
  tab: 'Tin Invasion', map: 'Workbench', row: 'Robots', goal: kGoals.robots, shot: 'robots', walks: true,
};
const kImpostor = { tab: 'impostor', map: 'Dollhouse', row: 'Minimap', goal: null, shot: 'impostor', walks: true };

// Counts what the game's sound does in the page: its audio contexts, and the sounds started in each state of theirs.
function listenToSound() {
  const heard = { contexts: [], started: {}, audible: 0 };
  window.windupSound = heard;
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...settings) {
      super(...settings);
      heard.contexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function(...when) {
    const state = this.context.state;
    heard.started[state] = (heard.started[state] || 0) + 1;
    if (state === 'running' && this.buffer && this.buffer.getChannelData(0).some((sample) => sample !== 0)) {
      heard.audible += 1;
    }
    return start.apply(this, when);
  };
}

async function soundHeard(player) {
  return player.evaluate(`({ states: windupSound.contexts.map((context) => context.state),
                             started: windupSound.started, audible: windupSound.audible })`);
}

// Up to the sign-in form the page must not start its sound; the first touch starts it, and the game's sounds play.
async function checkSoundWaitsForTheFirstTouch(player) {
  await player.find('Privacy/Accept');
  const before = await soundHeard(player);
  if (!before.states.length) fail('the game made no audio context');
  if (before.states.some((state) => state !== 'suspended')) fail(`before a touch the sound is ${before.states}`);
  await player.touch('Privacy/Accept');
  await until('the first touch did not start the sound', kSoundPatience,
              async () => (await soundHeard(player)).states.every((state) => state === 'running'));
  await signUpAndComeHome(player);
  const after = await soundHeard(player);
  if (!after.audible) fail(`no sound of the game was heard once it ran: ${JSON.stringify(after)}`);
  console.log(`the sound was ${before.states} before the first touch, with ${before.started.suspended || 0} sounds ` +
              `held back, and then ${after.states} with ${after.audible} sounds heard`);
}

// The clock's text now, and again once it has had time to change.
async function clockRuns(player) {
  const first = await player.read('TopBar/Clock/Time');
  await player.page.waitForTimeout(kClockTick);
  const then = await player.read('TopBar/Clock/Time');
  if (then === first) fail(`the clock stood at '${first}'`);
  return then;
}

async function checkObjective(player, mode) {
  for (const row of kModeRows.filter((other) => other !== mode.row)) {
    if (!(await player.say(`read ${row}`)).startsWith('nothing')) fail(`${mode.map} shows the ${row} of another kind`);
  }
  if (mode.row) await player.read(mode.row);
  if (mode.goal) {
    const goal = await player.read('GoalLine/Text');
    if (!mode.goal.test(goal)) fail(`${mode.map} sets the goal '${goal}'`);
  }
  if (mode.row) return;
  // A score match is won by kills, which the board counts for each team.
  await player.touch('OpenBoard');
  for (const team of ['Red team', 'Blue team']) await player.readNumber(`${team}/Banner/Score`);
  await player.touch('Board/Card/Close');
}

// From the match's first frame to a little of its battle, and back home.
async function playAWhile(player, mode, shots) {
  await player.find('Fire', kMatchPatience);
  await checkObjective(player, mode);
  const countdown = await clockRuns(player);
  if (!countdown.startsWith('start in')) fail(`the match began at once, at '${countdown}'`);
  await until('the countdown did not end', kMatchPatience,
              async () => !(await player.read('TopBar/Clock/Time')).startsWith('start in'));
  await player.photograph(shots, `mode_${mode.shot}`);
  // The hero walks and looks against bots in one kind of match over the relay: in the others, at a slow software
  // renderer's frame rate, the bots too often kill it first.
  const moved = mode.walks ? await player.walkAndLook() : null;
  const clock = await clockRuns(player);
  await player.touchAll(['Quit', 'QuitQuestion/Leave']);
  const walk = moved ? `walked ${moved.metres.toFixed(1)} m and turned ${moved.degrees.toFixed(0)} degrees, ` : '';
  console.log(`${mode.tab} on ${mode.map}: ${walk}the clock ran on to ${clock}`);
}

async function signUpAndComeHome(player) {
  await signUp(player, `Modes${process.pid % 10000}`);
  await player.touch('FirstTime/OK', kMatchPatience);
}

async function comeHome(player) {
  await player.read('IronKeys', kMatchPatience);
  await player.dismissPanels();
}

// Through the map card and its chooser, the heroes, and the battle button.
async function playWithBots(player, mode, shots) {
  await player.touchAll(['ChangeMap', mode.tab, mode.map]);
  await until(`${mode.map} is not chosen`, kMatchPatience, async () => {
    await player.touch('MapChooser/Confirm');
    await player.page.waitForTimeout(kRetry);
    return (await player.spot('StartWithBots')) !== null;
  });
  await player.touch('StartWithBots');
  await playAWhile(player, mode, shots);
  await comeHome(player);
}

// A network where the relay's WebSocket is closed as soon as it opens.
let relayRefusals = 0;
const refuseTheRelay = (page) => page.routeWebSocket(/\/relay$/, (relay) => {
  relayRefusals += 1;
  relay.close();
});

// Without the relay, play with bots goes offline once the server answers its probe; while it does not, the panel says
// so, and its retry goes on once the server is back.
async function playOffline(player, server, shots) {
  await player.dismissPanels();
  await player.touchAll(['ChangeMap', kOfflineMode.tab, kOfflineMode.map, 'MapChooser/Confirm']);
  await server.stop();
  await player.touch('StartWithBots');
  await player.find('NoConnection/Retry', kMatchPatience);
  await player.photograph(shots, 'mode_offline_no_connection');
  await server.start();
  await player.touch('NoConnection/Retry');
  await playAWhile(player, kOfflineMode, shots);
  await comeHome(player);
  if (!relayRefusals) fail('the game never tried the relay, so nothing was offline');
  console.log(`played offline while the relay was refused ${relayRefusals} times`);
}

const kParts = {
  async online({ context, address, shots, watch }) {
    const player = await openGame(context, address, (page) => page.addInitScript(listenToSound));
    watch(player);
    await checkSoundWaitsForTheFirstTouch(player);
    await player.dismissPanels();
    for (const mode of kChooserModes) await playWithBots(player, mode, shots);
  },

  async offline({ context, server, address, shots, watch }) {
    const player = await openGame(context, address, refuseTheRelay);
    watch(player);
    await player.touch('Privacy/Accept');
    await signUpAndComeHome(player);
    await playOffline(player, server, shots);
    await player.page.close();

    const impostor = await openGame(context, address, undefined, ['--match', 'impostor']);
    watch(impostor);
    await playAWhile(impostor, kImpostor, shots);
  },
};

const part = kParts[process.argv[3]] || fail(`the part to play is ${Object.keys(kParts).join(' or ')}`);
main(kPhone, part, { 'title_data.json': kTitleData });
