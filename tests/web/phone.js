// Plays the browser's client as a phone does, by touch, on a real windup-server that serves it: signs up, reloads and
// is signed in again by the saved login, then plays a match against bots with the stick, a look and the fire button.
// Its pictures go to BUILD/shots/.
//
//   node tests/web/phone.js BUILD      BUILD holds windup-server and the browser's client in web/
//
// The game's developer console says where each control is; every touch is the browser's own.
'use strict';

const { chromium } = require('playwright-core');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kSkipped = 77;  // what ctest takes for a test that could not run here
const kPhone = { width: 844, height: 390 };  // 19.5:9, held sideways
const kPassword = 'sixsix';
const kScreenPatience = 20000;  // milliseconds for a screen to come
const kMatchPatience = 60000;  // for a match to load and its countdown to end
const kMostPanels = 6;  // that greet a player at home
const kLinesKept = 40;  // of the page's log, told when something fails
const kRetry = 250;
const kFocusWait = 400;  // a few frames of a slow software renderer
const kTypingAttempts = 3;

const build = path.resolve(process.argv[2] || 'build');
const shots = path.join(build, 'shots');

function fail(why) {
  throw new Error(why);
}

// Starts the server on free ports with a data folder of its own, and resolves to the page's address.
function startServer(dataFolder) {
  const server = childProcess.spawn(path.join(build, 'windup-server'),
                                    ['--data-dir', dataFolder, '--backend-port', '0', '--relay-port', '0'],
                                    { stdio: ['ignore', 'pipe', 'pipe'] });
  const address = new Promise((resolve, reject) => {
    let said = '';
    const listen = (chunk) => {
      said += chunk;
      const found = said.match(/in a browser at (http\S+)/);
      if (found) resolve(found[1]);
    };
    server.stdout.on('data', listen);
    server.stderr.on('data', listen);
    server.on('exit', (code) => reject(new Error(`windup-server ended with ${code}: ${said}`)));
  });
  return { server, address };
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

  async say(line) {
    this.answers = [];
    await this.page.evaluate((text) => window.windupConsole(text), line);
    const deadline = Date.now() + kScreenPatience;
    while (!this.answers.length) {
      if (Date.now() > deadline) fail(`no answer to '${line}'`);
      await this.page.waitForTimeout(50);
    }
    return this.answers[0];
  }

  // Where the control's centre is on the page, once it can be touched.
  async find(control, patience = kScreenPatience) {
    const deadline = Date.now() + patience;
    for (;;) {
      const answer = await this.say(`where ${control}`);
      const found = answer.match(/ is at ([\d.]+) ([\d.]+)$/);
      if (found) return { x: Number(found[1]) * kPhone.width, y: Number(found[2]) * kPhone.height };
      if (Date.now() > deadline) fail(`cannot touch ${control}: ${answer}`);
      await this.page.waitForTimeout(kRetry);
    }
  }

  async touch(control, patience) {
    const { x, y } = await this.find(control, patience);
    await this.page.touchscreen.tap(x, y);
  }

  // The field takes the keys once a frame has seen the touch.
  async typeInto(field, text) {
    for (let attempt = 0; attempt < kTypingAttempts; ++attempt) {
      await this.touch(field);
      await this.page.waitForTimeout(kFocusWait);
      await this.page.keyboard.type(text);
      await this.page.waitForTimeout(kFocusWait);
      const shown = await this.read(field);
      console.log(`typed into ${field}: '${shown}'`);
      if (shown.length === text.length) return;
    }
    fail(`${field} did not take '${text}'`);
  }

  // A finger that goes down on the control, moves by the offset over a number of frames' time, and lifts.
  async drag(control, offset, milliseconds) {
    const from = await this.find(control);
    const touch = this.touchScreen || (this.touchScreen = await this.page.context().newCDPSession(this.page));
    const at = (fraction) => [{ x: from.x + offset.x * fraction, y: from.y + offset.y * fraction, id: 1 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
    const steps = Math.max(1, Math.round(milliseconds / 50));
    for (let step = 1; step <= steps; ++step) {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(Math.min(1, 2 * step / steps)) });
      await this.page.waitForTimeout(50);
    }
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // Closes whatever greets a player at home.
  async dismissPanels() {
    for (let panel = 0; panel < kMostPanels; ++panel) {
      if (!(await this.say('where Friends')).startsWith('cannot')) return;
      // The heroes are shown again until the player has chosen one.
      const welcome = (await this.say('where FirstTime/OK')).match(/ is at ([\d.]+) ([\d.]+)$/);
      if (welcome) {
        await this.page.touchscreen.tap(Number(welcome[1]) * kPhone.width, Number(welcome[2]) * kPhone.height);
      } else {
        await this.say('key escape');
      }
      await this.page.waitForTimeout(kRetry);
    }
    fail('the home screen stayed covered');
  }

  async read(control) {
    const deadline = Date.now() + kScreenPatience;
    for (;;) {
      const found = (await this.say(`read ${control}`)).match(/ reads '(.*)'$/);
      if (found) return found[1];
      if (Date.now() > deadline) fail(`${control} is not shown`);
      await this.page.waitForTimeout(kRetry);
    }
  }

  async photograph(name) {
    await this.page.screenshot({ path: path.join(shots, `browser_${name}.png`) });
  }
}

// The page's own script makes the game's Module; this adds the console to its command line.
function withDeveloperConsole() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      module.arguments = module.arguments || [];
      if (!module.arguments.includes('--developer')) module.arguments.push('--developer');
    },
  });
}

async function openGame(context, address) {
  const page = await context.newPage();
  await page.addInitScript(withDeveloperConsole);
  page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
  await page.goto(address);
  await page.waitForFunction(() => typeof window.windupConsole === 'function');
  return new Player(page);
}

async function main() {
  const missing = ['windup-server', 'web/index.html'].filter((file) => !fs.existsSync(path.join(build, file)));
  if (missing.length) {
    console.log(`skipped: ${missing.join(' and ')} not built`);
    process.exit(kSkipped);
  }
  fs.mkdirSync(shots, { recursive: true });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'windup-browser-'));
  const { server, address } = startServer(path.join(scratch, 'server'));
  const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(path.join(scratch, 'browser'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: flags,
    viewport: kPhone,
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
  });
  let player = null;
  try {
    const url = await address;
    player = await openGame(context, url);
    await player.touch('Privacy/Accept');
    await player.photograph('sign_in');
    await player.touch('ToSignUp');
    await player.typeInto('Username', `Pocket${process.pid % 10000}`);
    await player.typeInto('Password', kPassword);
    await player.typeInto('Confirmation', kPassword);
    await player.touch('Register');
    await player.touch('FirstTime/OK', kMatchPatience);  // once the account and the home scene have loaded
    const keys = await player.read('IronKeys');
    await player.photograph('home');

    // The saved login, in the browser's own storage, signs in again after a reload.
    await player.page.reload();
    await player.page.waitForFunction(() => typeof window.windupConsole === 'function');
    if ((await player.read('IronKeys')) !== keys) fail('a reload did not come home to the same keys');
    await player.photograph('home_again');
    console.log(`signed up, came home with ${keys} iron keys, and was signed in again after a reload`);

    await player.dismissPanels();
    await player.touch('Play');
    await player.touch('StartWithBots');
    const fight = Date.now() + kMatchPatience;
    while ((await player.say('where Fire')).startsWith('cannot')) {
      if (Date.now() > fight) fail('no match came');
      await player.page.waitForTimeout(kRetry);
    }
    await player.photograph('match');
    await player.drag('Joystick', { x: 0, y: -80 }, 1500);
    await player.drag('Fire', { x: -120, y: 0 }, 600);
    await player.drag('Fire', { x: 0, y: 0 }, 1500);
    await player.photograph('fight');
    console.log('walked, looked and fired in a match against bots');
  } catch (error) {
    if (player) {
      await player.photograph('failure').catch(() => {});
      error.message += `\nThe page's last lines:\n${player.lastLines.join('\n')}`;
    }
    throw error;
  } finally {
    await context.close();
    server.kill('SIGTERM');
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
