// A phone's browser in a match against bots when the relay dies, its backend living on in a process of its own: the
// browser shows the lost-connection panel, whose retry plays the match on offline to its end; the server's books pay
// it once, and its home screen shows what they hold, as for a desktop game that loses its relay.
//
//   node tests/web/relay_dies.js BUILD      BUILD holds windup, windup-server and the browser's client in web/
'use strict';

const {
  kScreenPatience, pause, shortMatches, startSplitServer, recordOf, phoneInABattle, seeTheEnd, goHome, expectEqual,
  expectPaidOnce, main,
} = require('./room');
const { fail, freePort } = require('./browser');

const kPlayedBeforeTheRelayDies = 5000;  // milliseconds of battle
const kPanelRepeat = 2500;  // milliseconds in which a connection still lost would show its panel again

main(shortMatches(45), async ({ dataFolder, phones, games, servers }) => {
  const server = await startSplitServer(dataFolder, await freePort(), servers);
  const { phone, before } = await phoneInABattle(phones, games, server.browser, `Lost${process.pid % 10000}`);
  await pause(kPlayedBeforeTheRelayDies);
  server.relay.kill('SIGKILL');
  await phone.awaitControl('LostConnection/Retry', kScreenPatience);
  await phone.photograph('relay_dies_lost_connection');
  console.log('the relay died and the browser showed its lost-connection panel');

  await phone.tap('LostConnection/Retry');
  await pause(kPanelRepeat);
  if (await phone.shows('LostConnection/Retry')) fail('the lost-connection panel came back after the retry');
  const end = await seeTheEnd(phone);
  console.log(`the match ended offline: ${JSON.stringify(end)}`);
  await expectPaidOnce(server.browser, [phone], [before], [end]);
  const shown = await goHome(phone);
  expectEqual(shown, (await recordOf(server.browser, phone.name)).ironKeys, 'the keys at home');
  console.log('the retry played on offline, the books paid once, and home shows their keys');
});
