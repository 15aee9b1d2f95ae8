// Measures the browser's client for windup-bench, in headless Chromium on a real windup-server:
//
//   node tools/bench/browser.js BUILD PART      BUILD holds windup, windup-server and the browser's client in web/
//
// fight SLOT HERO   a match of that map slot at 1280x720 in the desktop's game and in the browser, and the tab's
//                   memory; its picture goes to BUILD/shots/browser_bench_fight.png
// visits            the bytes and seconds from opening the page to the login form, with an empty cache and a full
//                   one, and the bytes to the first match of a new account
// room              the bytes a second down to a phone and up from it, in a match of a friends' room with a desktop
//                   player
//
// It prints one line of JSON with the figures, or exits with 77 and says why where it cannot run here.
'use strict';

const fs = require('fs');
const path = require('path');
const browser = require('../../tests/web/browser');
const { kSkipped, kPhone, fail, until, openPage, Player, signUp, run } = browser;
const {
  Desktop, desktopOptions, Browser, signUp: roomSignUp, openRoom, joinRoom, startMatch,
} = require('../../tests/web/room');

const kChromium = '/usr/bin/chromium';
const kScreen = { width: 1280, height: 720 };
const kDesktopDevice = { hasTouch: false, isMobile: false, deviceScaleFactor: 1 };
const kReports = 3;  // of the game's frame meter, five seconds each, once a report has passed since the battle began
const kMatchPatience = 180000;  // milliseconds for a match to load and its countdown to end
const kScreenPatience = 90000;
const kSignInWords = 'Asking the player to sign in';
const kTitleData = { give_taunt: 0 };  // no gift at home to close first
const kBinary = 2;  // a WebSocket message's opcode
const kWireSeconds = 15;
const kMoves = [{ control: 'Joystick', offset: { x: 0, y: -80 } }, { control: 'Joystick', offset: { x: 60, y: 0 } },
                { control: 'Fire', offset: { x: -120, y: 0 } }];
const kMoveMilliseconds = 1500;

// "12.3 frames a second, the longest 45 ms; 6789 triangles in 120 draw calls", as the frame meter of --developer says.
function frameReport(line) {
  const found = line.match(/([\d.]+) frames a second, the longest (\d+) ms; (\d+) triangles in (\d+) draw calls/);
  return found && { framesPerSecond: Number(found[1]), longest: Number(found[2]), triangles: Number(found[3]),
                    drawCalls: Number(found[4]) };
}

// The clock shows nothing until the match has loaded, then counts down to the battle.
async function battleHasBegun(game) {
  const clock = await game.read('TopBar/Clock/Time', kMatchPatience);
  return clock !== '' && !clock.startsWith('start in');
}

// The reports that the game gives after the battle has begun, put together.
async function watchFight(game, onLine) {
  const reports = [];
  let counting = false;
  onLine((line) => {
    const report = frameReport(line);
    if (report && counting) reports.push(report);
  });
  await until('the countdown did not end', kMatchPatience, async () => battleHasBegun(game));
  counting = true;
  await until('the frame meter stopped', kMatchPatience, async () => reports.length > kReports);
  const counted = reports.slice(1, kReports + 1);
  const frames = counted.reduce((sum, report) => sum + report.framesPerSecond, 0) / counted.length;
  return {
    framesPerSecond: frames,
    longest: Math.max(...counted.map((report) => report.longest)),
    triangles: Math.max(...counted.map((report) => report.triangles)),
    drawCalls: Math.max(...counted.map((report) => report.drawCalls)),
  };
}

// The processes of the Chromium whose profile is that folder, by id: { parent, command }, where the command's words
// are each followed by a space.
function chromiumProcesses(profile) {
  const all = new Map();
  for (const id of fs.readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${id}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      // Chromium's children write their command lines over, as one text.
      const command = `${fs.readFileSync(`/proc/${id}/cmdline`, 'utf8').replaceAll('\0', ' ')} `;
      all.set(Number(id), { parent, command });
    } catch (error) {
      // It ended while it was being read.
    }
  }
  const isOurs = (command) => command.includes(` --user-data-dir=${profile} `);
  const ours = new Map([...all].filter(([, process]) => isOurs(process.command)));
  for (let grown = true; grown;) {
    grown = false;
    for (const [id, process] of all) {
      if (ours.has(id) || !ours.has(process.parent)) continue;
      ours.set(id, process);
      grown = true;
    }
  }
  return ours;
}

// The most that a process of that --type has had in memory, in megabytes; of the largest if there are several.
function peakMegabytes(processes, type) {
  const peaks = [...processes].filter(([, process]) => process.command.includes(` --type=${type} `)).map(([id]) => {
    const found = fs.readFileSync(`/proc/${id}/status`, 'utf8').match(/^VmHWM:\s+(\d+) kB/m);
    return found ? Number(found[1]) / 1024 : 0;
  });
  if (!peaks.length) fail(`Chromium has no ${type} process`);
  return Math.max(...peaks);
}

// The desktop's game first, so that the two do not share the machine.
async function fight(build, slot, hero) {
  const match = [`--match=${slot}`, `--hero=${hero}`];
  let figures;
  await run(build, kScreen, async ({ context, address, shots, scratch, profile, watch }) => {
    const desktopFolder = path.join(scratch, 'desktop');
    fs.mkdirSync(desktopFolder);
    const desktop = new Desktop('Desktop', desktopFolder, [`--size=${kScreen.width}x${kScreen.height}`, ...match]);
    let desktopFight;
    try {
      desktopFight = await watchFight(desktop, (listener) => desktop.log.listeners.push(listener));
    } finally {
      await desktop.stop();
    }
    const page = await openPage(context, address, { options: match });
    const player = new Player(page);
    watch(player);
    await player.awaitGame();
    const browserFight = await watchFight(player, (listener) => page.on('console', (line) => listener(line.text())));
    await player.photograph(shots, 'bench_fight');
    const processes = chromiumProcesses(profile);
    figures = { desktop: desktopFight, browser: browserFight, tabMegabytes: peakMegabytes(processes, 'renderer'),
                gpuMegabytes: peakMegabytes(processes, 'gpu-process') };
  }, { 'title_data.json': JSON.stringify(kTitleData) }, kDesktopDevice);
  return figures;
}

// What a message costs on the wire beyond its bytes, as the game reckons it: IPv4, TCP with its timestamps, and the
// frame's head, which a browser masks.
function webSocketBytes(payload, fromBrowser) {
  const kIpAndTcp = 20 + 32;
  const bytes = Buffer.from(payload, 'base64').length;
  return bytes + kIpAndTcp + (bytes <= 125 ? 2 : 4) + (fromBrowser ? 4 : 0);
}

// Counts the bytes that reach the page from now on, as the browser's network stack reports them: every response with
// its headers, and every WebSocket message, whose bytes both ways are also counted apart.
async function countBytes(page) {
  const tally = { down: 0, socket: { down: 0, up: 0 } };
  const network = await page.context().newCDPSession(page);
  network.on('Network.loadingFinished', (event) => { tally.down += event.encodedDataLength; });
  network.on('Network.webSocketFrameReceived', ({ response }) => {
    if (response.opcode !== kBinary) return;
    const bytes = webSocketBytes(response.payloadData, false);
    tally.down += bytes;
    tally.socket.down += bytes;
  });
  network.on('Network.webSocketFrameSent', ({ response }) => {
    if (response.opcode === kBinary) tally.socket.up += webSocketBytes(response.payloadData, true);
  });
  await network.send('Network.enable');
  return tally;
}

// Notes the moment, since the page was opened, at which the game first logs the words, on its output or its errors.
function noteWhenLogged(words) {
  for (const kind of ['log', 'warn']) {
    const write = console[kind];
    console[kind] = (...parts) => {
      if (window.windupLoggedAt === undefined && String(parts[0]).includes(words)) {
        window.windupLoggedAt = performance.now();
      }
      write.apply(console, parts);
    };
  }
}

// Opens the page afresh, and resolves once it asks the player to sign in: { page, tally, milliseconds }.
async function visit(context, address, beforehand = async () => {}) {
  let tally;
  const page = await openPage(context, address, {
    prepare: async (opened) => {
      await beforehand(opened);
      await opened.addInitScript(noteWhenLogged, kSignInWords);
      tally = await countBytes(opened);
    },
  });
  await page.waitForFunction(() => window.windupLoggedAt !== undefined, null, { timeout: kScreenPatience });
  const milliseconds = await page.evaluate(() => window.windupLoggedAt);
  return { page, tally, milliseconds };
}

// Forgets the saved login and the privacy notice's answer, so that the page asks to sign in again, but keeps the cache.
async function forgetPlayer(page, address) {
  const session = await page.context().newCDPSession(page);
  await session.send('Storage.clearDataForOrigin',
                     { origin: new URL(address).origin, storageTypes: 'indexeddb,local_storage,cookies' });
  await session.detach();
}

async function visits(build) {
  let figures;
  await run(build, kPhone, async ({ context, address, watch }) => {
    const first = await visit(context, address);
    const emptyCache = { milliseconds: first.milliseconds, bytes: first.tally.down };
    const player = new Player(first.page);
    watch(player);
    await player.awaitGame();
    await player.touch('Privacy/Accept');
    await signUp(player, `Bench${process.pid % 10000}`);
    await player.touch('FirstTime/OK', kScreenPatience);
    await player.dismissPanels();
    await player.touchAll(['Play', 'StartWithBots']);
    await player.find('Fire', kMatchPatience);
    const toFirstMatch = first.tally.down;
    await first.page.close();

    const second = await visit(context, address, (page) => forgetPlayer(page, address));
    figures = { emptyCache, fullCache: { milliseconds: second.milliseconds, bytes: second.tally.down },
                firstMatchBytes: toFirstMatch };
  }, { 'title_data.json': JSON.stringify(kTitleData) });
  return figures;
}

// The phone walks, turns and fires by turns in the battle, while the relay's bytes both ways are counted. The desktop's
// game has a small window, as in the test of such a room, to leave the machine to the browser.
async function room(build) {
  let figures;
  await run(build, kPhone, async ({ context, server, address, scratch, watch }) => {
    const desktopFolder = path.join(scratch, 'desktop');
    fs.mkdirSync(desktopFolder);
    const desktop = new Desktop(`Desk${process.pid % 10000}`, desktopFolder, desktopOptions(server.desktopAddress));
    try {
      let tally;
      const prepare = async (opened) => { tally = await countBytes(opened); };
      const page = await openPage(context, address, { prepare });
      const phone = new Browser(`Pocket${process.pid % 10000}`, page);
      const hands = new Player(page);
      watch(hands);
      await hands.awaitGame();
      await Promise.all([roomSignUp(phone), roomSignUp(desktop)]);
      await openRoom(desktop, 'Toy box');
      await joinRoom(phone);
      await startMatch(desktop, [phone, desktop]);
      await until('the countdown did not end', kMatchPatience, async () => battleHasBegun(phone));
      const frameRates = [];
      page.on('console', (line) => frameRates.push(frameReport(line.text())?.framesPerSecond));
      const before = { ...tally.socket };
      const began = Date.now();
      for (let move = 0; Date.now() - began < kWireSeconds * 1000; ++move) {
        const { control, offset } = kMoves[move % kMoves.length];
        await hands.drag(control, offset, kMoveMilliseconds);
      }
      const seconds = (Date.now() - began) / 1000;
      const shownPing = async (game) => Number((await game.read('Ping')).replace(/\D/g, ''));
      const counted = frameRates.filter((rate) => rate !== undefined);
      figures = { down: (tally.socket.down - before.down) / seconds, up: (tally.socket.up - before.up) / seconds,
                  phonePing: await shownPing(phone), desktopPing: await shownPing(desktop),
                  phoneFrameRate: counted.reduce((sum, rate) => sum + rate, 0) / Math.max(counted.length, 1) };
    } finally {
      await desktop.stop();
    }
  }, { 'title_data.json': JSON.stringify(kTitleData) });
  return figures;
}

const kParts = { fight, visits, room };

async function main() {
  const [build, part, ...details] = [path.resolve(process.argv[2] || 'build'), ...process.argv.slice(3)];
  if (!kParts[part]) fail(`no part '${part}': the parts are ${Object.keys(kParts).join(', ')}`);
  if (!fs.existsSync(kChromium)) {
    console.log(`skipped: there is no ${kChromium}`);
    process.exit(kSkipped);
  }
  console.log(JSON.stringify(await kParts[part](build, ...details)));
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
