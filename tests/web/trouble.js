// The browser's client on a 4:3 page when something is wrong, on a real windup-server: a browser without WebGL 2 is
// told so in a sentence, and a server that has stopped gives the no-connection panel, whose retry goes on to a sign-up
// once the server is back on its ports and data folder. Its pictures of the home screen and a match go to BUILD/shots/.
//
//   node tests/web/trouble.js BUILD      BUILD holds windup-server and the browser's client in web/
'use strict';

const { kTablet, fail, openPage, openGame, signUp, main } = require('./browser');

const kNoWebGl = 'Windup needs WebGL 2, which this browser or device does not offer.';
const kSettle = 2000;  // milliseconds in which a page that went on after its sentence would have shown it
const kPatience = 90000;  // for the game to load, or to give up on a server

// A browser whose canvases have every kind of context but WebGL 2.
function withoutWebGl2() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...options) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, ...options);
  };
}

async function showsItsSentenceWithoutWebGl2(context, address, shots) {
  const page = await openPage(context, address, { initScript: withoutWebGl2 });
  await page.waitForTimeout(kSettle);
  const said = await page.locator('#words').innerText();
  if (said !== kNoWebGl) fail(`without WebGL 2 the page says '${said}'`);
  if (!(await page.locator('#words').isVisible())) fail('the sentence is hidden');
  if (await page.evaluate(() => !!window.windupConsole)) fail('the game started without WebGL 2');
  await page.screenshot({ path: `${shots}/browser_no_webgl.png` });
  await page.close();
  console.log('without WebGL 2 the page shows its sentence');
}

main(kTablet, async ({ context, server, address, shots, watch }) => {
  await showsItsSentenceWithoutWebGl2(context, address, shots);

  // The page's first look at the server waits until the server has stopped, so that the game meets it stopped.
  let asked;
  const looking = new Promise((resolve) => { asked = resolve; });
  let stopped;
  const serverGone = new Promise((resolve) => { stopped = resolve; });
  const holdTheFirstLook = (page) => page.route('**/health', async (route) => {
    asked();
    await serverGone;
    await route.continue().catch(() => {});
  }, { times: 1 });
  const openThePage = openGame(context, address, holdTheFirstLook);
  await looking;
  await server.stop();
  stopped();
  const player = await openThePage;
  watch(player);
  await player.find('Retry', kPatience);
  await player.photograph(shots, 'no_connection');

  await server.start();
  await player.touchAll(['Retry', 'Privacy/Accept'], kPatience);
  await player.photograph(shots, 'sign_in_4_3');
  await signUp(player, `Tablet${process.pid % 10000}`);
  await player.touch('FirstTime/OK', kPatience);
  if (!/\d/.test(await player.read('IronKeys'))) fail('home shows no keys');
  await player.dismissPanels();
  await player.photograph(shots, 'home_4_3');

  // The match's controls, laid out for a screen this shape.
  await player.touchAll(['Play', 'StartWithBots']);
  await player.find('Fire', kPatience);
  await player.photograph(shots, 'match_4_3');
  console.log('a stopped server gave the no-connection panel, and its retry signed up once the server was back');
});
