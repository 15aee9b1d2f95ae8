// Serves the page with the baked icons and manifest from the real windup-server, opens it in headless Chromium, and
// exits with 1 unless Chromium parses the manifest as the game's and finds nothing that keeps it from being installed.
//   node tests/web/manifest.mjs BUILD_FOLDER SOURCE_FOLDER
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const [build, source] = process.argv.slice(2);
const kInvitation = 'or in a browser at ';
const kPatience = 30_000;  // ms, for the server to start and for Chromium to fetch the manifest

// The address that the server prints for browsers.
function pageOf(server) {
  return new Promise((found, failed) => {
    const timer = setTimeout(() => failed(new Error('the server printed no address for browsers')), kPatience);
    createInterface({ input: server.stdout }).on('line', (line) => {
      if (!line.startsWith(kInvitation)) return;
      clearTimeout(timer);
      found(line.slice(kInvitation.length));
    });
    server.on('exit', (code) => failed(new Error(`the server ended with ${code}`)));
  });
}

function expectEqual(what, actual, expected) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) {
    throw new Error(`${what}: ${JSON.stringify(actual)}, where ${JSON.stringify(expected)} was expected`);
  }
}

// Chromium fetches the manifest after the page has loaded, and until then reports an empty one.
async function readManifest(cdp) {
  const deadline = Date.now() + kPatience;
  for (;;) {
    const answer = await cdp.send('Page.getAppManifest');
    if (answer.data || answer.errors.length) return answer;
    if (Date.now() > deadline) throw new Error('the page links no manifest that Chromium could fetch');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function checkManifest(page) {
  const cdp = await page.context().newCDPSession(page);
  const { errors, manifest } = await readManifest(cdp);
  expectEqual('errors in the manifest', errors, []);
  expectEqual('name', manifest.name, 'Windup');
  expectEqual('display', manifest.display, 'kFullscreen');
  expectEqual('orientation', manifest.orientation, 'LANDSCAPE');
  expectEqual('start', new URL(manifest.startUrl).pathname, '/');
  expectEqual('icons', manifest.icons.map((icon) => new URL(icon.url).pathname),
              ['/icon-192.png', '/icon-512.png', '/icon-maskable.png']);
  // Among others, an icon that cannot be fetched or is not of its size would be named here.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  expectEqual('what keeps the page from being installed', installabilityErrors, []);
}

// The server reads its site once, as it starts.
const site = mkdtempSync(join(tmpdir(), 'windup-site-'));
execFileSync(join(build, 'windup-bake'), ['--sources', join(source, 'assets'), '--app-icons', site]);
copyFileSync(join(source, 'web/index.html'), join(site, 'index.html'));
const server = spawn(join(build, 'windup-server'),
                     ['--data-dir', join(site, 'data'), '--web', site, '--backend-port', '0', '--relay-port', '0'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
let context;
try {
  const address = await pageOf(server);
  // Installing needs a profile of its own: in the incognito one that a plain launch gives, nothing can be installed.
  context = await chromium.launchPersistentContext(join(site, 'profile'), {
    executablePath: '/usr/bin/chromium',
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(address);
  await checkManifest(page);
  console.log(`Chromium installs ${address} as Windup`);
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
} finally {
  await context?.close();
  server.kill();
  rmSync(site, { recursive: true, force: true });
}
