#!/usr/bin/env node
// Frames a picture of the browser's client, as the browser tests take it at a phone's size, in a phone held sideways,
// for the README:
//
//   node scripts/phone_picture.js build/shots/phone_away_back_in_the_match.png docs/pictures/phone.png
'use strict';

const { chromium } = require('playwright-core');
const fs = require('fs');
const path = require('path');

const kScreen = { width: 633, height: 292 };  // CSS pixels: a 844x390 page at three quarters
const kBezel = 14;
const kEarpiece = 22;  // the wider bezel at one end, where the camera sits

function framed(picture) {
  const body = `data:image/png;base64,${fs.readFileSync(picture).toString('base64')}`;
  return `<!doctype html><html><body style="margin:0;background:transparent">
<div id="phone" style="display:inline-block;padding:${kBezel}px ${kBezel}px ${kBezel}px ${kEarpiece}px;
     background:#1d2229;border-radius:36px;box-shadow:inset 0 0 0 2px #4a525c;position:relative">
  <div style="position:absolute;left:8px;top:50%;width:7px;height:7px;margin-top:-3px;border-radius:50%;
       background:#39424d"></div>
  <img src="${body}" style="display:block;width:${kScreen.width}px;height:${kScreen.height}px;border-radius:20px">
</div></body></html>`;
}

async function main([picture, out]) {
  if (!picture || !out) throw new Error('usage: phone_picture.js SHOT.png OUT.png');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                          args: process.getuid() === 0 ? ['--no-sandbox'] : [] });
  try {
    const page = await browser.newPage({ deviceScaleFactor: 1 });
    await page.setContent(framed(picture));
    await page.locator('#phone').screenshot({ path: path.resolve(out), omitBackground: true });
  } finally {
    await browser.close();
  }
  console.log(`${out}: ${fs.statSync(out).size} bytes`);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
