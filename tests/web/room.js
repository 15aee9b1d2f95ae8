// What the room scenarios share: a real windup-server, desktop games on their standard input and browser pages touched
// where their developer consoles say each control is, and the steps that every player takes from sign-up to home.
'use strict';

const { chromium } = require('playwright-core');
const childProcess = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { fail, typeUntilShown, withDeveloperConsole, touchBrowserFlags } = require('./browser');

const kSkipped = 77;  // what ctest takes for a test that could not run here
const kPhone = { width: 844, height: 390 };  // 19.5:9, held sideways
const kPassword = 'sixsix';
const kTitle = 'windup-2';
const kIronKeys = 'CO';
const kScoreStatistic = 'TopPlayer';
// The server's bounds of a match reward: its least, and the title data's "max_coin_per_match".
const kLeastReward = 50;
const kMostReward = 600;
const kResults = ['Victory', 'Defeated', 'Match Draw'];

// Milliseconds, generous for software WebGL on a shared machine.
const kAnswerPatience = 60000;  // a line waits one frame, but a frame may load a scene
const kScreenPatience = 120000;  // from one screen to the next
const kMatchPatience = 240000;  // from the start of a match to its reward
const kRetry = 500;
const kFocusWait = 400;  // a few frames of a slow software renderer
const kMostPanels = 8;  // that greet a player at home
const kLinesKept = 60;  // of each game's log, told when something fails

const build = path.resolve(process.argv[2] || 'build');
const shots = path.join(build, 'shots');
const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// Title data that makes every mode's match last the seconds given, with no gift at home to close first.
function shortMatches(seconds) {
  const changes = { give_taunt: 0, match_time: seconds };
  for (let mode = 1; mode <= 6; ++mode) changes[`match_time_${mode}`] = seconds;
  return JSON.stringify(changes);
}

// Keeps the last lines of a log and hands the developer console's answers, in order, to whoever waits for them, and
// every line to its listeners.
class ConsoleLog {
  constructor() {
    this.lines = [];
    this.answers = [];
    this.listeners = [];
  }

  // A line said again, as by a question asked until it is answered, is kept once.
  add(text) {
    this.listeners.forEach((listener) => listener(text));
    if (this.lines[this.lines.length - 1] !== text) this.lines = this.lines.slice(-kLinesKept).concat([text]);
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

  async awaitControl(control, patience = kScreenPatience) {
    await this.sayUntil(`where ${control}`, `${control} is at`, patience);
  }

  trouble() {
    return `${this.name}'s last lines:\n${this.log.lines.join('\n')}`;
  }
}

// The desktop game, as a player starts it, with the console on its standard input.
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

  // A mouse and a keyboard have no fire button, but the match has its clock.
  async awaitMatch() {
    await this.read('Clock/Time', kMatchPatience);
  }

  async stop() {
    this.program.kill('SIGTERM');
    return this.ended;
  }

  kill() {
    this.program.kill('SIGKILL');
  }
}

// A desktop player's command line for the server at that address, in a small window.
function desktopOptions(server) {
  return ['--server', server, '--size', '640x360'];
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
    const { width, height } = this.page.viewportSize();
    await this.page.touchscreen.tap(x * width, y * height);
  }

  async awaitMatch() {
    await this.awaitControl('Fire', kMatchPatience);
  }

  // The field takes the keys once a frame has seen the touch, in the page that has the browser's focus.
  async type(field, text) {
    await this.page.bringToFront();
    await typeUntilShown(this.page, field, text, {
      touch: (control) => this.tap(control),
      read: (control) => this.read(control),
      erase: (control) => this.erase(control),
      who: `${this.name}: `,
    });
  }

  // Empties a field that took only part of a text, so that the next attempt starts afresh.
  async erase(field) {
    for (let left = (await this.read(field)).length; left > 0; --left) await this.page.keyboard.press('Backspace');
  }

  // Into the chat's composer, which has been tapped.
  async send(line) {
    await this.page.bringToFront();
    await this.page.waitForTimeout(kFocusWait);
    await this.page.keyboard.type(line);
    await this.page.keyboard.press('Enter');
  }

  async photograph(name) {
    await this.page.screenshot({ path: path.join(shots, `${name}.png`) });
  }

  kill() {}
}

// A windup-server process with the arguments; `said` resolves to the first match of each pattern in what it prints.
function startServer(dataFolder, args, patterns) {
  const server = childProcess.spawn(
      path.join(build, 'windup-server'),
      ['--data-dir', dataFolder, '--hash-passes=1', '--hash-memory=8', ...args],
      { stdio: ['ignore', 'pipe', 'pipe'] });
  const said = new Promise((resolve, reject) => {
    let text = '';
    const listen = (chunk) => {
      text += chunk;
      const found = patterns.map((pattern) => text.match(pattern));
      if (found.every(Boolean)) resolve(found.map((match) => match[1]));
    };
    server.stdout.on('data', listen);
    server.stderr.on('data', listen);
    server.on('exit', (code) => reject(new Error(`windup-server ended with ${code}: ${text}`)));
  });
  return { server, said };
}

// One server with backend and relay; resolves to the desktop's and the browser's addresses.
async function startWholeServer(dataFolder, servers) {
  const { server, said } = startServer(dataFolder, ['--backend-port', '0', '--relay-port', '0'],
                                       [/\.\/play --server (\S+)/, /in a browser at (http\S+)/]);
  servers.push(server);
  const [desktop, browser] = await said;
  return { relay: server, desktop, browser };
}

// The backend and the relay as two processes, so that the relay can die alone.
async function startSplitServer(dataFolder, relayPort, servers) {
  const backend = startServer(dataFolder, ['--backend-port', '0', '--no-relay', '--relay', `127.0.0.1:${relayPort}`],
                              [/\.\/play --server (\S+)/, /in a browser at (http\S+)/]);
  servers.push(backend.server);
  const [desktop, browser] = await backend.said;
  // Once the backend has made the key with which it signs the relay's tickets.
  const relay = startServer(dataFolder, ['--no-backend', '--relay-port', `${relayPort}`], [/Relay on UDP port (\d+)/]);
  servers.push(relay.server);
  await relay.said;
  return { relay: relay.server, desktop, browser };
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

// Closes whatever greets a player at home.
async function clearHome(game) {
  for (let panel = 0; !(await game.shows('Friends')); ++panel) {
    if (panel === kMostPanels) fail(`${game.name}: the home screen stayed covered`);
    await game.say('key escape');
    await pause(kRetry);
  }
}

// Clears the home screen and opens the friends' rooms.
async function goToRooms(game) {
  await clearHome(game);
  await game.tap('Friends');
}

async function openRoom(game, name) {
  await goToRooms(game);
  await game.tap('NewRoom');
  await game.type('CreateRoom/RoomName', name);
  await game.tap('Create');
}

async function joinRoom(game) {
  await goToRooms(game);
  await game.tap('RoomLine/Join');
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

// Every player to the blue team and ready; the room's master then starts, and each waits for the match's controls.
async function startMatch(master, players) {
  for (const game of players) {
    await game.tap('Team');
    await game.tap('Team options/Blue');
    await game.tap('Ready');
  }
  await master.tap('Start');
  await Promise.all(players.map((game) => game.awaitMatch()));
}

// From the home screen into a match against bots, alone in a room of the relay's.
async function playWithBots(game) {
  await clearHome(game);
  await game.tap('Play');
  await game.tap('StartWithBots');
  await game.awaitMatch();
}

// Until the match clock counts the battle down, past the countdown's "start in".
async function awaitBattle(game) {
  const deadline = Date.now() + kMatchPatience;
  while (!/^\d\d:\d\d$/.test(await game.read('Clock/Time'))) {
    if (Date.now() > deadline) fail(`${game.name}: the battle never started`);
    await pause(kRetry);
  }
}

// A new phone player, signed up, in the battle of a match with bots on the server whose backend's address that is.
// Resolves to the phone and its record before the match.
async function phoneInABattle(phones, games, backend, name) {
  const phone = await phones.open(name, backend);
  games.push(phone);
  await signUp(phone);
  const before = await recordOf(backend, phone.name);
  await playWithBots(phone);
  await awaitBattle(phone);
  return { phone, before };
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

// Each game's books grew by the reward it was shown, within the server's bounds: paid once.
async function expectPaidOnce(address, games, before, ends) {
  for (const [index, game] of games.entries()) {
    const paid = Math.min(Math.max(ends[index].reward, kLeastReward), kMostReward);
    const after = await recordOf(address, game.name);
    expectEqual(after.ironKeys, before[index].ironKeys + paid, `${game.name}'s keys on the books`);
    expectEqual(after.score, before[index].score + paid, `${game.name}'s score on the books`);
  }
}

// The games agree on the result and the teams' scores.
function expectAgreement(games, ends) {
  if (!kResults.includes(ends[0].result)) fail(`no result: '${ends[0].result}'`);
  for (const [index, game] of games.entries()) {
    for (const field of ['result', 'red', 'blue']) {
      expectEqual(ends[index][field], ends[0][field], `${game.name}'s ${field}`);
    }
  }
}

// Headless Chromium with touch and WebGL 2 in software, in which each player's page has a context of its own.
class Phones {
  constructor(browser) {
    this.browser = browser;
    this.contexts = [];
  }

  static async launch() {
    return new Phones(await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                              args: touchBrowserFlags() }));
  }

  async open(name, address) {
    const context = await this.browser.newContext({ viewport: kPhone, deviceScaleFactor: 2, hasTouch: true,
                                                    isMobile: true });
    this.contexts.push(context);
    const page = await context.newPage();
    await page.addInitScript(withDeveloperConsole);
    const game = new Browser(name, page);
    await page.goto(address);
    await page.waitForFunction(() => typeof window.windupConsole === 'function');
    return game;
  }

  close() {
    return this.browser.close();
  }
}

// Runs a scenario with a server's data folder that holds the title data, Chromium and a scratch folder for desktop
// games. The scenario gets { dataFolder, phones, desktopFolder(name), games }; it adds each game it starts to `games`,
// whose last lines tell of a failure, and each server process it starts to `servers`.
async function runRoom(titleData, scenario) {
  const needed = ['windup', 'windup-server', 'web/index.html'];
  const missing = needed.filter((file) => !fs.existsSync(path.join(build, file)));
  if (missing.length) {
    console.log(`skipped: ${missing.join(' and ')} not built`);
    process.exit(kSkipped);
  }
  fs.mkdirSync(shots, { recursive: true });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'windup-room-'));
  const dataFolder = path.join(scratch, 'server');
  fs.mkdirSync(dataFolder);
  fs.writeFileSync(path.join(dataFolder, 'title_data.json'), titleData);
  const phones = await Phones.launch();
  const games = [];
  const servers = [];
  const desktopFolder = (name) => {
    const folder = path.join(scratch, name);
    fs.mkdirSync(folder);
    return folder;
  };
  try {
    await scenario({ dataFolder, phones, desktopFolder, games, servers });
  } catch (error) {
    for (const game of games.filter((each) => each.page && !each.page.isClosed())) {
      await game.photograph(`room_failure_${game.name}`).catch(() => {});
    }
    error.message += games.map((game) => `\n${game.trouble()}`).join('');
    throw error;
  } finally {
    await phones.close();
    for (const game of games) game.kill();
    for (const server of servers) server.kill('SIGTERM');
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

function main(titleData, scenario) {
  runRoom(titleData, scenario).catch((error) => {
    console.error(error.message);
    process.exit(1);
  });
}

module.exports = {
  kScreenPatience, pause, shortMatches, Desktop, desktopOptions, Browser, startWholeServer, startSplitServer, recordOf,
  signUp, openRoom, joinRoom, chat, hears, startMatch, playWithBots, awaitBattle, phoneInABattle, seeTheEnd, goHome,
  expectEqual, expectPaidOnce, expectAgreement, main,
};
