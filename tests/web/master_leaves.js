// Two phones' browsers and a desktop game in one friends' room on a real windup-server, the first browser being the
// room's master. In the battle the master closes its tab: the other two play the match to its end under the new
// master, agree on the result and are each paid once by the server's books, while the one who left is paid nothing.
//
//   node tests/web/master_leaves.js BUILD      BUILD holds windup, windup-server and the browser's client in web/
'use strict';

const {
  pause, shortMatches, Desktop, desktopOptions, startWholeServer, recordOf, signUp, openRoom, joinRoom, chat, hears,
  startMatch, awaitBattle, seeTheEnd, expectEqual, expectPaidOnce, expectAgreement, main,
} = require('./room');

const kMatchSeconds = 40;
const kPlayedBeforeLeaving = 5000;  // milliseconds of battle before the master goes

main(shortMatches(kMatchSeconds), async ({ dataFolder, phones, desktopFolder, games, servers }) => {
  const server = await startWholeServer(dataFolder, servers);
  const suffix = process.pid % 10000;
  const desktop = new Desktop(`Desk${suffix}`, desktopFolder('desktop'), desktopOptions(server.desktop));
  games.push(desktop);
  const master = await phones.open(`Host${suffix}`, server.browser);
  games.push(master);
  const guest = await phones.open(`Guest${suffix}`, server.browser);
  games.push(guest);
  const players = [master, guest, desktop];
  // One page at a time has the keyboard.
  await Promise.all([signUp(desktop), signUp(master).then(() => signUp(guest))]);
  const before = await Promise.all(players.map((game) => recordOf(server.browser, game.name)));

  await openRoom(master, 'Sandpit');
  await joinRoom(guest);
  await joinRoom(desktop);
  const line = await chat(master, 'three of us');
  await Promise.all([guest, desktop].map((game) => hears(game, line)));
  console.log('the three met in the master\'s room');

  await startMatch(master, players);
  await awaitBattle(master);
  await pause(kPlayedBeforeLeaving);
  await guest.photograph('master_leaves_battle');
  await master.page.close();
  console.log('the master closed its tab in the battle');

  const stayed = [guest, desktop];
  const ends = await Promise.all(stayed.map(seeTheEnd));
  console.log(`the match ended for the other two: ${JSON.stringify(ends)}`);
  expectAgreement(stayed, ends);
  await expectPaidOnce(server.browser, stayed, before.slice(1), ends);
  expectEqual((await recordOf(server.browser, master.name)).ironKeys, before[0].ironKeys, 'the leaver\'s keys');
  await guest.photograph('master_leaves_end');
  console.log('the two who stayed were paid once, and the one who left nothing');
});
