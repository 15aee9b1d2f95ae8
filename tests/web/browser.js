// What the browser tests share: a real windup-server that serves the browser's client, headless Chromium with touch,
// and a player who works a page through the game's developer console and touches it as a finger does.
'use strict';

const { chromium } = require('playwright-core');
const childProcess = require('child_process');
const dgram = require('dgram');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const kSkipped = 77;  // what ctest takes for a test that could not run here
const kPhone = { width: 844, height: 390 };  // 19.5:9, held sideways
const kTablet = { width: 1024, height: 768 };  // 4:3
const kPassword = 'sixsix';
const kTitles = ['windup-1', 'windup-2'];  // an account lives in one of them
const kScreenPatience = 20000;  // milliseconds for a screen to come
const kStartPatience = 60000;  // for the program to arrive and start
const kLinesKept = 40;  // of the page's log, told when something fails
const kRetry = 250;
const kFocusWait = 400;  // a few frames of a slow software renderer
const kTypingAttempts = 3;
const kMostPanels = 6;  // that greet a player at home
const kTouchStep = 50;  // milliseconds between the moves of a dragging finger
const kStickPush = { x: 0, y: -80 };  // forward, to the rim of the stick
const kLookSweep = { x: 160, y: 0 };  // to the right
const kLookSpot = { x: 0.62, y: 0.5 };  // of the page's width and height, clear of every button
const kStickPushTime = 800;  // milliseconds
const kLeastWalk = 1;  // metres that a push of the stick for that long walks at least
const kLeastTurn = 10;  // degrees that a sweep of the look turns at least
const kLivesTried = 3;
const kRespawnPatience = 30000;  // milliseconds

function fail(why) {
  throw new Error(why);
}

// Degrees between two yaws, the short way round.
function turnBetween(from, to) {
  return Math.abs(((to - from + 540) % 360) - 180);
}

// Whether a field shows the text that was typed into it, as its own or as a password's dots, and not its
// placeholder, which an empty field shows and which may be as long.
function showsTyped(shown, text) {
  return shown === text || (shown.length === text.length && /^•+$/.test(shown));
}

// Types into a field of the page until it shows the text: the field takes the keys once a frame has seen the touch.
// Where `erase` is given, it empties a field that took only part of the text before the next attempt.
async function typeUntilShown(page, field, text, { touch, read, erase = async () => {}, who = '' }) {
  for (let attempt = 0; attempt < kTypingAttempts; ++attempt) {
    await touch(field);
    await page.waitForTimeout(kFocusWait);
    await page.keyboard.type(text);
    await page.waitForTimeout(kFocusWait);
    if (showsTyped(await read(field), text)) return;
    await erase(field);
  }
  fail(`${who}${field} did not take '${text}'`);
}

// Asks again and again until the test holds, or fails with what did not happen.
async function until(what, patience, test) {
  const deadline = Date.now() + patience;
  while (!(await test())) {
    if (Date.now() > deadline) fail(what);
    await new Promise((resolve) => setTimeout(resolve, kRetry));
  }
}

// A TCP port that is free for both TCP and UDP now, so that a server can be started on it again later.
async function freePort() {
  for (;;) {
    const port = await new Promise((resolve, reject) => {
      const probe = net.createServer().listen(0, '127.0.0.1', () => {
        const { port: found } = probe.address();
        probe.close(() => resolve(found));
      });
      probe.on('error', reject);
    });
    const udpFree = await new Promise((resolve) => {
      const socket = dgram.createSocket('udp4');
      socket.on('error', () => resolve(false));
      socket.bind(port, '127.0.0.1', () => socket.close(() => resolve(true)));
    });
    if (udpFree) return port;
  }
}

// A windup-server on fixed ports with a data folder of its own, which can be stopped and started again.
class Server {
  constructor(build, dataFolder, ports) {
    this.build = build;
    this.dataFolder = dataFolder;
    this.ports = ports;
    this.process = null;
  }

  // Resolves to the page's address once the server serves it. Then `desktopAddress` is the desktop players'.
  start() {
    const { backend, relay } = this.ports;
    const server = childProcess.spawn(path.join(this.build, 'windup-server'),
                                      ['--data-dir', this.dataFolder, '--backend-port', `${backend}`,
                                       '--relay-port', `${relay}`],
                                      { stdio: ['ignore', 'pipe', 'pipe'] });
    this.process = server;
    return new Promise((resolve, reject) => {
      let said = '';
      const listen = (chunk) => {
        said += chunk;
        const found = said.match(/in a browser at (http\S+)/);
        const desktop = said.match(/\.\/play --server (\S+)/);
        if (!found || !desktop) return;
        this.desktopAddress = desktop[1];
        resolve(found[1]);
      };
      server.stdout.on('data', listen);
      server.stderr.on('data', listen);
      server.on('exit', (code) => reject(new Error(`windup-server ended with ${code}: ${said}`)));
    });
  }

  // Resolves once the server has ended.
  stop() {
    const server = this.process;
    this.process = null;
    if (!server || server.exitCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
      server.on('exit', resolve);
      server.kill('SIGTERM');
    });
  }
}

// One page of the game, worked through its console and touched by the browser.
class Player {
  constructor(page) {
    this.page = page;
    this.answers = [];
    this.lastLines = [];
    page.on('console', (message) => {
      const text = message.text();
      this.lastLines = this.lastLines.slice(-kLinesKept).concat([text]);
      const at = text.indexOf('console: ');
      if (at >= 0) this.answers.push(text.slice(at + 'console: '.length));
    });
  }

  // The browser's own tools, whose scripts are no gesture of the player's, as the page's evaluate would be.
  async devtools() {
    return this.session || (this.session = await this.page.context().newCDPSession(this.page));
  }

  // The value of the expression in the page, or undefined where the page is between two documents.
  async evaluate(expression) {
    const session = await this.devtools();
    const { result } = await session.send('Runtime.evaluate', { expression, returnByValue: true }).catch(() => ({}));
    return result && result.value;
  }

  async say(line) {
    this.answers = [];
    await this.evaluate(`window.windupConsole(${JSON.stringify(line)})`);
    const deadline = Date.now() + kScreenPatience;
    while (!this.answers.length) {
      if (Date.now() > deadline) fail(`no answer to '${line}'`);
      await this.page.waitForTimeout(50);
    }
    return this.answers[0];
  }

  // Where the control's centre is on the page now, or null.
  async spot(control) {
    const found = (await this.say(`where ${control}`)).match(/ is at ([\d.]+) ([\d.]+)$/);
    if (!found) return null;
    const { width, height } = this.page.viewportSize();
    return { x: Number(found[1]) * width, y: Number(found[2]) * height };
  }

  // Where the control's centre is, once it can be touched.
  async find(control, patience = kScreenPatience) {
    const deadline = Date.now() + patience;
    for (;;) {
      const spot = await this.spot(control);
      if (spot) return spot;
      if (Date.now() > deadline) fail(`cannot touch ${control}`);
      await this.page.waitForTimeout(kRetry);
    }
  }

  async touch(control, patience) {
    const { x, y } = await this.find(control, patience);
    await this.page.touchscreen.tap(x, y);
  }

  // Touches each control in turn, as each comes.
  async touchAll(controls, patience) {
    for (const control of controls) await this.touch(control, patience);
  }

  typeInto(field, text) {
    const touch = (control) => this.touch(control);
    return typeUntilShown(this.page, field, text, { touch, read: (control) => this.read(control) });
  }

  // A finger that goes down on the control, moves by the offset in the first half of the time, holds, and lifts.
  async drag(control, offset, milliseconds) {
    await this.dragFrom(await this.find(control), offset, milliseconds);
  }

  async dragFrom(from, offset, milliseconds) {
    const touch = await this.devtools();
    const at = (fraction) => [{ x: from.x + offset.x * fraction, y: from.y + offset.y * fraction, id: 1 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
    const steps = Math.max(1, Math.round(milliseconds / kTouchStep));
    for (let step = 1; step <= steps; ++step) {
      const touchPoints = at(Math.min(1, 2 * step / steps));
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints });
      await this.page.waitForTimeout(kTouchStep);
    }
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // Where the player's own hero stands in the match, and its look's yaw and pitch in degrees.
  async hero() {
    const answer = await this.say('hero');
    const found = answer.match(/^hero is at (\S+) (\S+) (\S+), looking (\S+) (\S+)$/);
    if (!found) fail(`the hero cannot be found: ${answer}`);
    const [x, y, z, yaw, pitch] = found.slice(1).map(Number);
    return { x, y, z, yaw, pitch };
  }

  // Walks the hero with the stick and turns its view with a drag elsewhere, and fails unless both told on it.
  async walkAndLook() {
    const walk = await this.whileAlive(async () => {
      const start = await this.hero();
      await this.drag('Joystick', kStickPush, kStickPushTime);
      const walked = await this.hero();
      if (turnBetween(start.yaw, walked.yaw) > 1) fail('the stick alone turned the view');
      return Math.hypot(walked.x - start.x, walked.z - start.z);
    }, (metres) => metres >= kLeastWalk, (metres) => `a push of the stick walked the hero ${metres.toFixed(2)} m`);
    const look = await this.whileAlive(async () => {
      const before = await this.hero();
      const { width, height } = this.page.viewportSize();
      await this.dragFrom({ x: kLookSpot.x * width, y: kLookSpot.y * height }, kLookSweep, 600);
      return turnBetween(before.yaw, (await this.hero()).yaw);
    }, (degrees) => degrees >= kLeastTurn,
    (degrees) => `a drag of the look turned the view by ${degrees.toFixed(1)} degrees`);
    return { metres: walk, degrees: look };
  }

  // Does something with the living hero until it holds. Only a hero that died meanwhile, whom a bot may have killed,
  // is given another try, in its next life; a living one that fails fails the test.
  async whileAlive(act, holds, failure) {
    for (let life = 0; life < kLivesTried; ++life) {
      await this.find('Fire', kRespawnPatience);
      const result = await act();
      if (holds(result)) return result;
      if (await this.spot('Fire')) fail(failure(result));
    }
    return fail(`the hero died in each of ${kLivesTried} tries`);
  }

  // Closes whatever greets a player at home.
  async dismissPanels() {
    for (let panel = 0; panel < kMostPanels; ++panel) {
      if (await this.spot('Friends')) return;
      // The heroes are shown again until the player has chosen one.
      const welcome = await this.spot('FirstTime/OK');
      if (welcome) {
        await this.page.touchscreen.tap(welcome.x, welcome.y);
      } else {
        await this.say('key escape');
      }
      await this.page.waitForTimeout(kRetry);
    }
    fail('the home screen stayed covered');
  }

  // The control's text, once it is shown.
  async read(control, patience = kScreenPatience) {
    const deadline = Date.now() + patience;
    for (;;) {
      const found = (await this.say(`read ${control}`)).match(/ reads '(.*)'$/s);
      if (found) return found[1];
      if (Date.now() > deadline) fail(`${control} is not shown`);
      await this.page.waitForTimeout(kRetry);
    }
  }

  async readNumber(control, patience) {
    const text = await this.read(control, patience);
    const number = Number(text.replace(/[^\d-]/g, ''));
    if (!/\d/.test(text) || !Number.isInteger(number)) fail(`${control} reads '${text}', not a number`);
    return number;
  }

  // Waits until the game has started again, as after a reload.
  async awaitGame() {
    await until('the game did not start', kStartPatience,
                async () => (await this.evaluate("typeof window.windupConsole === 'function'")) === true);
  }

  async photograph(shots, name) {
    await this.page.screenshot({ path: path.join(shots, `browser_${name}.png`) });
  }
}

// The page's own script makes the game's Module; this adds the console, and any further options, to its command line.
function withDeveloperConsole(options = []) {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      module.arguments = module.arguments || [];
      for (const option of ['--developer', ...options]) {
        if (!module.arguments.includes(option)) module.arguments.push(option);
      }
    },
  });
}

// A new page at the address, which may first be prepared, as with routes of its own.
async function openPage(context, address,
                        { initScript = withDeveloperConsole, options = [], prepare = async () => {} } = {}) {
  const page = await context.newPage();
  await page.addInitScript(initScript, options);
  await prepare(page);
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.goto(address);
  return page;
}

async function openGame(context, address, prepare, options) {
  const player = new Player(await openPage(context, address, { prepare, options }));
  await player.awaitGame();
  return player;
}

// From the sign-in form, with the privacy notice already accepted.
async function signUp(player, name) {
  await player.touch('ToSignUp');
  await player.typeInto('Username', name);
  await player.typeInto('Password', kPassword);
  await player.typeInto('Confirmation', kPassword);
  await player.touch('Register');
}

// The server's books of a player, over its HTTP API with the player's own login.
async function booksOf(address, name) {
  const call = async (pathName, body, token) => {
    const headers = { 'Content-Type': 'application/json' };
    if (token) headers.Authorization = `Bearer ${token}`;
    const response = await fetch(new URL(`/v1/${pathName}`, address), {
      method: 'POST', headers, body: JSON.stringify(body) });
    return { ok: response.ok, answer: await response.json() };
  };
  for (const title of kTitles) {
    const login = await call('login', { title, username: name, password: kPassword });
    if (!login.ok) continue;
    const inventory = await call('inventory', {}, login.answer.token);
    if (!inventory.ok) fail(`the inventory of ${name}: ${JSON.stringify(inventory.answer)}`);
    return { ironKeys: inventory.answer.balances.CO, items: inventory.answer.items.map((item) => item.itemId) };
  }
  return fail(`${name} cannot sign in to the server`);
}

// Chromium's command line for WebGL 2 in software, and nothing of its own on the network.
function touchBrowserFlags() {
  const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run',
                 // As a phone's browser, which plays no sound before the player's first touch.
                 '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

// Headless Chromium with touch and WebGL 2 in software, its profile in the folder. The device may say otherwise, as
// { hasTouch: false, isMobile: false, deviceScaleFactor: 1 } does for a desktop's.
function openTouchBrowser(profile, viewport, device = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: touchBrowserFlags(),
    viewport,
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
    ...device,
  });
}

// Runs a scenario in Chromium at the given size with a server of its own, whose data folder may first be given files.
// The scenario gets { context, server, address, shots, scratch, profile, watch }, where scratch is a folder that is
// removed afterwards, profile is the browser's in it, and watch(player) names the page whose last lines and picture
// tell of a failure.
async function run(build, viewport, scenario, dataFiles = {}, device = {}) {
  build = path.resolve(build);
  const missing = ['windup-server', 'web/index.html'].filter((file) => !fs.existsSync(path.join(build, file)));
  if (missing.length) {
    console.log(`skipped: ${missing.join(' and ')} not built`);
    process.exit(kSkipped);
  }
  const shots = path.join(build, 'shots');
  fs.mkdirSync(shots, { recursive: true });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'windup-browser-'));
  const dataFolder = path.join(scratch, 'server');
  fs.mkdirSync(dataFolder);
  for (const [name, text] of Object.entries(dataFiles)) fs.writeFileSync(path.join(dataFolder, name), text);
  const server = new Server(build, dataFolder, { backend: await freePort(), relay: await freePort() });
  const profile = path.join(scratch, 'browser');
  const context = await openTouchBrowser(profile, viewport, device);
  let watched = null;
  try {
    const address = await server.start();
    await scenario({ context, server, address, shots, scratch, profile, watch: (player) => { watched = player; } });
  } catch (error) {
    if (watched) {
      await watched.photograph(shots, 'failure').catch(() => {});
      error.message += `\nThe page's last lines:\n${watched.lastLines.join('\n')}`;
    }
    throw error;
  } finally {
    await context.close();
    await server.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// The entry of a scenario's script: node SCRIPT BUILD, where BUILD holds windup-server and the client in web/.
function main(viewport, scenario, dataFiles) {
  run(process.argv[2] || 'build', viewport, scenario, dataFiles).catch((error) => {
    console.error(error.message);
    process.exit(1);
  });
}

module.exports = {
  kSkipped, kPhone, kTablet, kRetry, kScreenPatience, fail, typeUntilShown, until, freePort,
  withDeveloperConsole, touchBrowserFlags, openTouchBrowser, openPage, openGame, signUp, booksOf, Player, run, main,
};
