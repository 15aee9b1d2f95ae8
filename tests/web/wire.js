// What a phone's browser fetches, counted on the wire by Chromium itself, on a real windup-server: from a browser too
// old for the program, only the page that says so; else the page, the program and the first screen's bundles up to the
// login form, and no map's; a map's bundle only once its match loads, and the match then plays on it; after a reload,
// every file again but through the browser's cache, so that no unchanged body crosses twice, the map's included; and a
// map that cannot be fetched gives the match controller's own error line and a match without its map, rather than a
// page that waits for ever.
//
//   node tests/web/wire.js BUILD      BUILD holds windup-server and the browser's client in web/
'use strict';

const { kPhone, kScreenPatience, fail, until, openPage, openGame, signUp, main } = require('./browser');

const kToTheLoginForm = 12e6;  // bytes on the wire, headers included
const kToTheFirstMatch = 20e6;
const kMostHeaderBytes = 4096;  // of an answer without a body, such as "304 Not Modified"
const kLoginForm = 'Asking the player to sign in';
const kMatchPatience = 90000;  // milliseconds for a match to load and its countdown to end
const kTooOld = 'This browser is too old to run Windup: please open it in a current one.';
const kSettle = 2000;  // milliseconds in which a page that went on after its sentence would have fetched more

// Every request of the page as Chromium saw it go out, with the bytes that came back for it.
class Wire {
  constructor() {
    this.requests = new Map();  // by Chromium's request id
    this.atLoginForm = null;  // what had crossed when the game asked for a sign-in
    this.lines = [];  // of the page's log, all of them
  }

  async watch(page) {
    const session = await page.context().newCDPSession(page);
    const entry = (id) => this.requests.get(id) || {};
    session.on('Network.requestWillBeSent', ({ requestId, request }) => {
      this.requests.set(requestId, { url: new URL(request.url).pathname, bytes: 0, status: 0, done: false });
    });
    session.on('Network.responseReceived', ({ requestId, response }) => { entry(requestId).status = response.status; });
    session.on('Network.dataReceived', ({ requestId, encodedDataLength }) => {
      entry(requestId).bytes += encodedDataLength;
    });
    session.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      Object.assign(entry(requestId), { bytes: encodedDataLength, done: true });
    });
    // On the same session as the network's events, and so in their order.
    session.on('Runtime.consoleAPICalled', ({ args }) => {
      const line = args.map((arg) => `${arg.value}`).join(' ');
      this.lines.push(line);
      if (this.atLoginForm === null && line.includes(kLoginForm)) this.atLoginForm = this.bytes();
    });
    await session.send('Network.enable');
    await session.send('Runtime.enable');
  }

  said(words) {
    return this.lines.some((line) => line.includes(words));
  }

  bytes() {
    let total = 0;
    for (const request of this.requests.values()) total += request.bytes;
    return total;
  }

  // The requests for the site's bundles, as [{ name, bytes, status, done }].
  bundles() {
    const found = [];
    for (const request of this.requests.values()) {
      const name = request.url.match(/^\/bundles\/([^/]+)$/);
      if (name && name[1] !== 'index.json') found.push({ ...request, name: name[1] });
    }
    return found;
  }

  maps() {
    return this.bundles().filter((bundle) => bundle.name.startsWith('map_'));
  }

  forget() {
    this.requests.clear();
    this.atLoginForm = null;
    this.lines = [];
  }
}

function megabytes(bytes) {
  return `${(bytes / 1e6).toFixed(1)} MB`;
}

// A browser whose WebAssembly predates tail calls, and so takes no module that makes one.
function withoutTailCalls() {
  const kReturnCall = 0x12;
  const validate = WebAssembly.validate;
  WebAssembly.validate = (bytes, ...options) =>
    !new Uint8Array(bytes).includes(kReturnCall) && validate(bytes, ...options);
}

async function tooOldABrowser(context, address) {
  const wire = new Wire();
  const prepare = (opened) => wire.watch(opened);
  const page = await openPage(context, address, { initScript: withoutTailCalls, prepare });
  await page.waitForTimeout(kSettle);
  const said = await page.locator('#words').innerText();
  if (said !== kTooOld) fail(`without tail calls the page says '${said}'`);
  const fetched = [...wire.requests.values()].map((request) => request.url);
  if (fetched.some((url) => url.startsWith('/bundles/') || url.startsWith('/windup.'))) {
    fail(`a browser too old for the program fetched ${fetched.join(', ')}`);
  }
  await page.close();
  console.log(`without tail calls the page says it is too old, having fetched only ${fetched.join(', ')}`);
}

// Into a match against bots, up to the end of its countdown.
async function startAMatch(player) {
  await player.touchAll(['Play', 'StartWithBots']);
  await player.find('Fire', kMatchPatience);
  await until('the countdown did not end', kMatchPatience,
              async () => !(await player.read('TopBar/Clock/Time')).startsWith('start in'));
}

async function firstVisit(wire, player, shots) {
  await until('the login form did not come', kScreenPatience, async () => wire.atLoginForm !== null);
  if (wire.atLoginForm > kToTheLoginForm) fail(`${megabytes(wire.atLoginForm)} crossed up to the login form`);
  await player.touch('Privacy/Accept');
  await signUp(player, `Bundle${process.pid % 10000}`);
  await player.touch('FirstTime/OK', kMatchPatience);
  await player.dismissPanels();
  if (wire.maps().length) fail(`the home screen fetched ${wire.maps().map((map) => map.name).join(', ')}`);
  const fetched = wire.bundles().map((bundle) => bundle.name).sort().join(', ');

  await startAMatch(player);
  const maps = wire.maps();
  if (maps.length !== 1 || !maps[0].done || maps[0].status !== 200) {
    fail(`a match fetched the maps ${JSON.stringify(maps)}`);
  }
  if (!wire.said(`Loaded asset bundle: ${maps[0].name}`)) {
    fail(`the match did not load ${maps[0].name}`);
  }
  if (wire.bytes() > kToTheFirstMatch) fail(`${megabytes(wire.bytes())} crossed up to the first match`);
  await player.photograph(shots, 'fetched_map');
  console.log(`${megabytes(wire.atLoginForm)} crossed up to the login form, and ${megabytes(wire.bytes())} up to ` +
              `the first match, whose map ${maps[0].name} came with it; home had fetched ${fetched}`);
  return maps[0].name;
}

// Every file of the site but the backend's answers, fetched again through the browser's cache.
function expectNoBodyAgain(wire, what) {
  const again = [...wire.requests.values()].filter((request) => !request.url.startsWith('/v1/') && request.done);
  const bodies = again.filter((request) => request.bytes > kMostHeaderBytes);
  const named = bodies.map((request) => `${request.url} (${request.bytes} bytes)`);
  if (named.length) fail(`${what} fetched again ${named.join(', ')}`);
  if (!again.some((request) => request.status === 304)) fail(`${what} revalidated nothing`);
}

main(kPhone, async ({ context, address, shots, watch }) => {
  await tooOldABrowser(context, address);
  const wire = new Wire();
  const player = await openGame(context, address, (page) => wire.watch(page));
  watch(player);
  const map = await firstVisit(wire, player, shots);

  // A second visit: the saved login comes home, and a match on the same map asks the cache for its bundle.
  wire.forget();
  await player.page.reload();
  await player.awaitGame();
  await player.read('IronKeys', kMatchPatience);
  await player.dismissPanels();
  await startAMatch(player);
  if (!wire.maps().some((bundle) => bundle.name === map)) fail(`the second match did not ask for ${map}`);
  expectNoBodyAgain(wire, 'a second visit');
  console.log(`a second visit and its match fetched ${wire.requests.size} files with no unchanged body, ` +
              `${megabytes(wire.bytes())} in all`);

  // A map that the site cannot send: the match goes on without it, as on a desktop that lacks the bundle.
  await player.page.route('**/bundles/map_*', (route) => route.fulfill({ status: 404, body: '' }));
  await player.page.reload();
  await player.awaitGame();
  await player.read('IronKeys', kMatchPatience);
  await player.dismissPanels();
  await player.touchAll(['Play', 'StartWithBots']);
  await player.find('Fire', kMatchPatience);
  if (!wire.said(`Couldn't load the map ${map}`)) {
    fail('a map that could not be fetched was not reported');
  }
  await player.photograph(shots, 'unfetched_map');
  console.log(`a map that the site could not send gave "Couldn't load the map ${map}", and a match without it`);
});
