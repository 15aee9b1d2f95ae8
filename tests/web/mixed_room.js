// A phone's browser and a desktop game in one friends' room on a real windup-server: the browser comes in over the
// relay's WebSocket and the desktop over UDP. Both sign up, meet in a room, chat, play a short match, agree on its
// result, are each paid once by the server's books, and go home. Its pictures go to BUILD/shots/.
//
//   node tests/web/mixed_room.js BUILD      BUILD holds windup, windup-server and the browser's client in web/
//
// The browser is touched where its developer console says each control is; the desktop game takes the console's
// own taps on its standard input.
'use strict';

const {
  shortMatches, Desktop, desktopOptions, startWholeServer, recordOf, signUp, openRoom, joinRoom, chat, hears,
  startMatch, seeTheEnd, goHome, expectEqual, expectPaidOnce, expectAgreement, main,
} = require('./room');

async function playTogether(server, browser, desktop) {
  await Promise.all([signUp(browser), signUp(desktop)]);
  const players = [browser, desktop];
  const before = await Promise.all(players.map((game) => recordOf(server.browser, game.name)));

  await openRoom(desktop, 'Toy box');
  await joinRoom(browser);
  await hears(browser, await chat(desktop, 'over the wire'));
  await hears(desktop, await chat(browser, 'from my phone'));
  await browser.photograph('mixed_room_lobby');
  console.log('met in a room and chatted');

  await startMatch(desktop, players);
  await browser.photograph('mixed_room_match');

  const ends = await Promise.all(players.map(seeTheEnd));
  console.log(`the match ended: ${JSON.stringify(ends)}`);
  expectAgreement(players, ends);
  await expectPaidOnce(server.browser, players, before, ends);
  for (const game of players) {
    const shown = await goHome(game);
    expectEqual(shown, (await recordOf(server.browser, game.name)).ironKeys, `${game.name}'s keys at home`);
  }
  await browser.photograph('mixed_room_home');
  console.log('both were paid once and came home');
}

main(shortMatches(15), async ({ dataFolder, phones, desktopFolder, games, servers }) => {
  const server = await startWholeServer(dataFolder, servers);
  const desktop = new Desktop(`Desk${process.pid % 10000}`, desktopFolder('desktop'), desktopOptions(server.desktop));
  games.push(desktop);
  const browser = await phones.open(`Pocket${process.pid % 10000}`, server.browser);
  games.push(browser);
  await playTogether(server, browser, desktop);
  expectEqual(await desktop.stop(), 0, 'the desktop game\'s exit');
});
