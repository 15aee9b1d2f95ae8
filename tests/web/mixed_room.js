// A phone's browser and a desktop game in one friends' room on a real windup-server: the browser comes in over the
// relay's WebSocket and the desktop over UDP. Both sign up, meet in a room, chat, play a short match, agree on its
// result, are each paid once by the server's books, and go home. Its pictures go to BUILD/shots/.
//
//   node tests/web/mixed_room.js BUILD      BUILD holds windup, windup-server and the browser's client in web/
//
// The browser is touched where its developer console says each control is; the desktop game takes the console's
// own taps on its standard input.
'use strict';

const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { fail, withDeveloperConsole, openTouchBrowser } = require('./browser');

const kSkipped = 77;  // what ctest takes for a test that could not run here
const kPhone = { width: 844, height: 390 };  // 19.5:9, held sideways
const kPassword = 'sixsix';
const kTitle = 'windup-2';
const kIronKeys = 'CO';
const kScoreStatistic = 'TopPlayer';
// A short match of every mode, and no gift at home to close first.
const kTitleChanges = { give_taunt: 0, match_time: 15 };
for (let mode = 1; mode <= 6; ++mode) kTitleChanges[`match_time_${mode}`] = 15;
// The server's bounds of a match reward: its least, and the title data's "max_coin_per_match".
const kLeastReward = 50;
const kMostReward = 600;

// Milliseconds, generous for software WebGL on a shared machine.
const kAnswerPatience = 60000;  // a line waits one frame, but a frame may load a scene
const kScreenPatience = 120000;  // from one screen to the next
const kMatchPatience = 240000;  // from the start of a match to its reward
const kRetry = 500;
const kFocusWait = 400;  // a few frames of a slow software renderer
const kTypingAttempts = 3;
const kMostPanels = 8;  // that greet a player at home
const kLinesKept = 60;  // of each game's log, told when something fails

// The first word after the script, also for the bench's script that plays a room with what this exports.
const build = path.resolve(process.argv[2] || 'build');
const shots = path.join(build, 'shots');
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Keeps the last lines of a log and hands the developer console's answers, in order, to whoever waits for them, and
// every line to its listeners.
class ConsoleLog {
  constructor() {
    this.lines = [];
    this.answers = [];
    this.listeners = [];
  }

  add(text) {
    this.listeners.forEach((listener) => listener(text));
    this.lines = this.lines.slice(-kLinesKept).concat([text]);
    const at = text.indexOf('console: ');
    if (at >= 0) this.answers.push(text.slice(at + 'console: '.length));
  }

  async answerTo(line, send) {
    this.answers = [];
    await send(line);
    const deadline = Date.now() + kAnswerPatience;
    while (!this.answers.length) {
      if (Date.now() > deadline) fail(`no answer to '${line}'`);
      await pause(50);
    }
    return this.answers[0];
  }
}

// What every game can be asked, whatever its hands are.
class Game {
  constructor(name) {
    this.name = name;
    this.log = new ConsoleLog();
  }

  // Says the line again and again until the answer begins as expected.
  async sayUntil(line, expected, patience = kScreenPatience) {
    const deadline = Date.now() + patience;
    for (;;) {
      const answer = await this.say(line);
      if (answer.startsWith(expected)) return answer;
      if (Date.now() > deadline) fail(`${this.name}: '${line}' got '${answer}' to the end`);
      await pause(kRetry);
    }
  }

  async read(control, patience = kAnswerPatience) {
    const opening = `${control} reads '`;
    const answer = await this.sayUntil(`read ${control}`, opening, patience);
    return answer.slice(opening.length, -1);
  }

  // Once it has stopped changing, as a counter that runs up does.
  async readNumber(control) {
    const deadline = Date.now() + kAnswerPatience;
    for (let last = await this.read(control); ;) {
      await pause(kRetry);
      const now = await this.read(control);
      if (now === last) {
        if (!/^\d+$/.test(now)) fail(`${this.name}: ${control} shows '${now}', which is no number`);
        return Number(now);
      }
      if (Date.now() > deadline) fail(`${this.name}: ${control} kept changing`);
      last = now;
    }
  }

  // Whether the control can be touched now.
  async shows(control) {
    return !(await this.say(`where ${control}`)).startsWith('cannot');
  }

  trouble() {
    return `${this.name}'s last lines:\n${this.log.lines.join('\n')}`;
  }
}

// The desktop game, as a player starts it with these options, with the console on its standard input.
class Desktop extends Game {
  constructor(name, folder, options) {
    super(name);
    this.program = childProcess.spawn(
        path.join(build, 'windup'), ['--data-dir', folder, '--developer', ...options],
        { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null', HOME: folder },
          stdio: ['pipe', 'pipe', 'pipe'] });
    this.ended = new Promise((resolve) => this.program.on('exit', (code, signal) => resolve(signal || code)));
    for (const output of [this.program.stdout, this.program.stderr]) {
      let partial = '';
      output.on('data', (chunk) => {
        const lines = (partial + chunk).split('\n');
        partial = lines.pop();
        lines.forEach((line) => this.log.add(line));
      });
    }
  }

  say(line) {
    return this.log.answerTo(line, (text) => this.program.stdin.write(`${text}\n`));
  }

  async tap(control) {
    await this.sayUntil(`tap ${control}`, 'tapped');
  }

  async type(field, text) {
    await this.sayUntil(`type ${field} ${text}`, 'typed');
  }

  // Into the chat's composer, which has been tapped.
  async send(line) {
    await this.type('Composer/Message', line);
    await this.sayUntil('key enter', 'pressed');
  }

  async stop() {
    this.program.kill('SIGTERM');
    return this.ended;
  }
}

// The browser's page, touched where the console says each control is.
class Browser extends Game {
  constructor(name, page) {
    super(name);
    this.page = page;
    page.on('console', (message) => this.log.add(message.text()));
    page.on('pageerror', (error) => this.log.add(`page error: ${error.message}`));
  }

  say(line) {
    return this.log.answerTo(line, (text) => this.page.evaluate((typed) => window.windupConsole(typed), text));
  }

  async tap(control) {
    const answer = await this.sayUntil(`where ${control}`, `${control} is at`);
    const [x, y] = answer.slice(`${control} is at `.length).split(' ').map(Number);
    await this.page.touchscreen.tap(x * kPhone.width, y * kPhone.height);
  }

  // The field takes the keys once a frame has seen the touch.
  async type(field, text) {
    for (let attempt = 0; attempt < kTypingAttempts; ++attempt) {
      await this.tap(field);
      await this.page.waitForTimeout(kFocusWait);
      await this.page.keyboard.type(text);
      await this.page.waitForTimeout(kFocusWait);
      if ((await this.read(field)).length === text.length) return;  // a password shows dots
      await this.erase(field);
    }
    fail(`${this.name}: ${field} did not take '${text}'`);
  }

  // Empties a field that took only part of a text, so that the next attempt starts afresh.
  async erase(field) {
    for (let left = (await this.read(field)).length; left > 0; --left) await this.page.keyboard.press('Backspace');
  }

  // Into the chat's composer, which has been tapped.
  async send(line) {
    await this.page.waitForTimeout(kFocusWait);
    await this.page.keyboard.type(line);
    await this.page.keyboard.press('Enter');
  }

  async photograph(name) {
    await this.page.screenshot({ path: path.join(shots, `mixed_room_${name}.png`) });
  }
}

// Starts the server on free ports with the data folder, and resolves to the desktop's and the browser's addresses.
function startServer(dataFolder) {
  const server = childProcess.spawn(
      path.join(build, 'windup-server'),
      ['--data-dir', dataFolder, '--backend-port', '0', '--relay-port', '0', '--hash-passes=1', '--hash-memory=8'],
      { stdio: ['ignore', 'pipe', 'pipe'] });
  const addresses = new Promise((resolve, reject) => {
    let said = '';
    const listen = (chunk) => {
      said += chunk;
      const desktop = said.match(/\.\/play --server (\S+)/);
      const browser = said.match(/in a browser at (http\S+)/);
      if (desktop && browser) resolve({ desktop: desktop[1], browser: browser[1] });
    };
    server.stdout.on('data', listen);
    server.stderr.on('data', listen);
    server.on('exit', (code) => reject(new Error(`windup-server ended with ${code}: ${said}`)));
  });
  return { server, addresses };
}

// The server's books of a player, read over HTTP with the player's own token.
async function recordOf(backend, name) {
  const post = async (call, body, token) => {
    const headers = { 'Content-Type': 'application/json', 'X-Request-Id': crypto.randomUUID() };
    if (token) headers.Authorization = `Bearer ${token}`;
    const answer = await fetch(new URL(call, backend), { method: 'POST', headers, body: JSON.stringify(body) });
    const text = await answer.text();
    if (!answer.ok) fail(`${call} for ${name} answered ${answer.status}: ${text}`);
    return JSON.parse(text);
  };
  const { token } = await post('/v1/login', { title: kTitle, username: name, password: kPassword });
  const score = await post('/v1/statistic', { name: kScoreStatistic }, token);
  const inventory = await post('/v1/inventory', {}, token);
  return { ironKeys: inventory.balances[kIronKeys], score: score.length ? score[0].value : 0 };
}

async function signUp(game) {
  await game.tap('Privacy/Accept');
  await game.tap('ToSignUp');
  await game.type('Username', game.name);
  await game.type('Password', kPassword);
  await game.type('Confirmation', kPassword);
  await game.tap('Register');
  await game.tap('FirstTime/OK');
}

// Closes whatever greets a player at home, and opens the friends' rooms.
async function goToRooms(game) {
  for (let panel = 0; !(await game.shows('Friends')); ++panel) {
    if (panel === kMostPanels) fail(`${game.name}: the home screen stayed covered`);
    await game.say('key escape');
    await pause(kRetry);
  }
  await game.tap('Friends');
}

// A line said in the room's chat, as its box shows it to everybody.
async function chat(game, line) {
  await game.tap('Composer/Message');
  await game.send(line);
  return `${game.name} : ${line}`;
}

async function hears(game, line) {
  const deadline = Date.now() + kScreenPatience;
  for (;;) {
    const heard = await game.read('ChatBox/Lines');
    if (heard.includes(line)) return;
    if (Date.now() > deadline) fail(`${game.name} never heard '${line}': the box shows '${heard}'`);
    await pause(kRetry);
  }
}

// What a player saw at the end of the match.
async function seeTheEnd(game) {
  await game.read('Coins/Amount', kMatchPatience);  // once the reward has been paid
  const reward = await game.readNumber('Coins/Amount');
  const ending = {
    result: await game.read('Result'),
    red: await game.read('Red team/Score'),
    blue: await game.read('Blue team/Score'),
    reward,
  };
  await game.tap('Collect');
  return ending;
}

// Returns the keys that the home screen shows.
async function goHome(game) {
  await game.tap('CrateQuestion/No');
  await game.tap('Board/Home');
  // A new medal may be shown first.
  const deadline = Date.now() + kScreenPatience;
  while (!(await game.shows('GoHome'))) {
    if (Date.now() > deadline) fail(`${game.name}: the medals kept the way home shut`);
    if (await game.shows('OK')) await game.tap('OK');
    await pause(kRetry);
  }
  await game.tap('GoHome');
  await game.read('IronKeys', kScreenPatience);
  return game.readNumber('IronKeys');
}

function expectEqual(actual, expected, what) {
  if (actual !== expected) fail(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(expected)}`);
}

// The desktop makes a room, the browser joins it, and both chat.
async function meet(browser, desktop) {
  await goToRooms(desktop);
  await desktop.tap('NewRoom');
  await desktop.type('CreateRoom/RoomName', 'Toy box');
  await desktop.tap('Create');
  await goToRooms(browser);
  await browser.tap('RoomLine/Join');
  await hears(browser, await chat(desktop, 'over the wire'));
  await hears(desktop, await chat(browser, 'from my phone'));
  await browser.photograph('lobby');
}

// Both take the blue team, and the desktop starts a match, which resolves once the browser is in it.
async function startMatch(browser, desktop) {
  for (const game of [browser, desktop]) {
    await game.tap('Team');
    await game.tap('Team options/Blue');
    await game.tap('Ready');
  }
  await desktop.tap('Start');
  await browser.sayUntil('where Fire', 'Fire is at', kMatchPatience);
}

async function playTogether(addresses, browser, desktop) {
  await Promise.all([signUp(browser), signUp(desktop)]);
  const players = [browser, desktop];
  const before = await Promise.all(players.map((game) => recordOf(addresses.browser, game.name)));

  await meet(browser, desktop);
  console.log('met in a room and chatted');
  await startMatch(browser, desktop);
  await browser.photograph('match');

  const ends = await Promise.all(players.map(seeTheEnd));
  console.log(`the match ended: ${JSON.stringify(ends)}`);
  if (!['Victory', 'Defeated', 'Match Draw'].includes(ends[0].result)) fail(`no result: '${ends[0].result}'`);
  for (const field of ['result', 'red', 'blue']) expectEqual(ends[1][field], ends[0][field], `the desktop's ${field}`);

  for (const [index, game] of players.entries()) {
    const paid = Math.min(Math.max(ends[index].reward, kLeastReward), kMostReward);
    const after = await recordOf(addresses.browser, game.name);
    expectEqual(after.ironKeys, before[index].ironKeys + paid, `${game.name}'s keys on the books`);
    expectEqual(after.score, before[index].score + paid, `${game.name}'s score on the books`);
  }
  for (const game of players) {
    const shown = await goHome(game);
    expectEqual(shown, (await recordOf(addresses.browser, game.name)).ironKeys, `${game.name}'s keys at home`);
  }
  await browser.photograph('home');
  console.log('both were paid once and came home');
}

async function main() {
  const needed = ['windup', 'windup-server', 'web/index.html'];
  const missing = needed.filter((file) => !fs.existsSync(path.join(build, file)));
  if (missing.length) {
    console.log(`skipped: ${missing.join(' and ')} not built`);
    process.exit(kSkipped);
  }
  fs.mkdirSync(shots, { recursive: true });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'windup-mixed-room-'));
  const dataFolder = path.join(scratch, 'server');
  fs.mkdirSync(dataFolder);
  fs.writeFileSync(path.join(dataFolder, 'title_data.json'), JSON.stringify(kTitleChanges));
  const { server, addresses } = startServer(dataFolder);
  const context = await openTouchBrowser(path.join(scratch, 'browser'), kPhone);
  const games = [];
  try {
    const at = await addresses;
    fs.mkdirSync(path.join(scratch, 'desktop'));
    const desktop = new Desktop(`Desk${process.pid % 10000}`, path.join(scratch, 'desktop'),
                                ['--server', at.desktop, '--size', '640x360']);
    games.push(desktop);
    const page = await context.newPage();
    await page.addInitScript(withDeveloperConsole);
    const browser = new Browser(`Pocket${process.pid % 10000}`, page);
    games.push(browser);
    await page.goto(at.browser);
    await page.waitForFunction(() => typeof window.windupConsole === 'function');
    await playTogether(at, browser, desktop);
    expectEqual(await desktop.stop(), 0, 'the desktop game\'s exit');
  } catch (error) {
    if (games[1]) await games[1].photograph('failure').catch(() => {});
    error.message += games.map((game) => `\n${game.trouble()}`).join('');
    throw error;
  } finally {
    await context.close();
    for (const game of games) if (game.program) game.program.kill('SIGKILL');
    server.kill('SIGTERM');
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// The bench plays its own match in a room with these.
module.exports = { Desktop, Browser, signUp, meet, startMatch };

if (require.main === module) {
  main().catch((error) => {
    console.error(error.message);
    process.exit(1);
  });
}
