// Makes the README's picture of the page: the program in its terminal after
// a slope-intercept cycle, with the picture of the line beside it.
//
//   NODE_PATH=build-web/npm/node_modules node tests/web/readme_screenshot.cjs [file]
//   (by default doc/page-with-picture.png)
//
// The site comes from build-web/site (or QUORVANE_SITE); the browser driver
// from the page's npm packages, as for the tests.
'use strict';

const path = require('node:path');
const { launchBrowser, serveFolder, PageSession } = require('./page_session.cjs');
const { texts, asked } = require('./dialogue_texts.cjs');

const site = process.env.QUORVANE_SITE || path.join(__dirname, '../../build-web/site');
const file = process.argv[2] || path.join(__dirname, '../../doc/page-with-picture.png');

(async () => {
  const server = await serveFolder(site);
  const browser = await launchBrowser();
  try {
    const session = await PageSession.open(browser, server.url, { width: 1280, height: 600 });
    await session.waitForRow(asked(texts.formQuestion));
    for (const answer of ['y', '-1', '4', '3', '-2']) {
      await session.type(answer);
      await session.press('Enter');
    }
    await session.waitForRow(asked(texts.tryAgain));
    await session.page.waitForSelector('#line-picture svg');
    await session.page.screenshot({ path: file });
  } finally {
    await browser.close();
    server.close();
  }
})();
