// A phone's browser that is put away in a match against bots, as when its screen locks or another app comes to the
// front: its page is hidden, then frozen, and later thawed and shown again. After a short absence the player is back in
// the match, whose canvas and clock move on; after a long one the relay has given the player up, and the
// lost-connection panel's retry plays the match on offline to its end, paid once by the server's books.
//
//   node tests/web/phone_away.js BUILD      BUILD holds windup, windup-server and the browser's client in web/
'use strict';

const {
  kScreenPatience, pause, shortMatches, startWholeServer, phoneInABattle, seeTheEnd, expectPaidOnce, main,
} = require('./room');
const { fail } = require('./browser');

const kShortAbsence = 4000;  // milliseconds: less than a link may be silent
const kLongAbsence = 30000;  // milliseconds: more than a link may be silent, as a desktop's paused game is
const kLookAgain = 1500;  // milliseconds after which a live match shows another picture and clock

// The page tells the game that it is hidden, or shown again, as the browser does when a phone is put away.
async function setHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Hidden, then frozen for the milliseconds given: no script, frame or timer of the page runs until it is thawed.
async function putAway(game, milliseconds) {
  const session = await game.page.context().newCDPSession(game.page);
  await setHidden(game.page, true);
  await session.send('Debugger.enable');
  await session.send('Debugger.pause');
  await pause(milliseconds);
  await session.send('Debugger.resume');
  await session.detach();
  await setHidden(game.page, false);
}

// The match goes on: another picture, another time on the clock, and no lost connection.
async function expectLiveMatch(game) {
  const before = { picture: await game.page.screenshot(), clock: await game.read('Clock/Time') };
  await pause(kLookAgain);
  const after = { picture: await game.page.screenshot(), clock: await game.read('Clock/Time') };
  if (before.picture.equals(after.picture)) fail('the canvas stood still after the phone came back');
  if (before.clock === after.clock) fail(`the clock stood at ${after.clock} after the phone came back`);
  if (await game.shows('LostConnection/Retry')) fail('a short absence lost the connection');
}

main(shortMatches(100), async ({ dataFolder, phones, games, servers }) => {
  const server = await startWholeServer(dataFolder, servers);
  const { phone, before } = await phoneInABattle(phones, games, server.browser, `Away${process.pid % 10000}`);
  await putAway(phone, kShortAbsence);
  await expectLiveMatch(phone);
  await phone.photograph('phone_away_back_in_the_match');
  console.log('after a short absence the match went on');

  await putAway(phone, kLongAbsence);
  await phone.awaitControl('LostConnection/Retry', kScreenPatience);
  await phone.photograph('phone_away_lost_connection');
  console.log('after a long absence the lost-connection panel showed');
  await phone.tap('LostConnection/Retry');
  const end = await seeTheEnd(phone);
  console.log(`the match ended offline: ${JSON.stringify(end)}`);
  await expectPaidOnce(server.browser, [phone], [before], [end]);
  console.log('the retry played on offline, and the books paid once');
});
