// The page's memory stays bounded, in headless Chromium: many cycles leave
// the DOM nodes near what one cycle leaves, and many runs ended and started
// again leave the nodes and the JS heap near the first run's.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { siteInBrowser } = require('./page_session.cjs');
const { memoryOf, measuring, typeCycles, restartRuns } = require('./page_memory.cjs');

const { openedOn } = siteInBrowser();
const desk = { viewport: { width: 1400, height: 800 } };

test('200 cycles leave the DOM nodes within 1.5 times those after one', async (t) => {
  const session = await openedOn(t, desk);
  const cdp = await measuring(session);
  // The run's list keeps each line found, an item and its text: that much
  // growth is the run's work, kept on purpose.
  const listed = () => session.page.locator('#run-work-list li').count();
  await typeCycles(session, 1);
  const first = await memoryOf(session, cdp);
  const firstListed = await listed();
  await typeCycles(session, 199);
  const later = await memoryOf(session, cdp);
  const moreListed = (await listed()) - firstListed;
  assert.equal(moreListed, 199, 'every line found is listed');
  const laterNodes = later.nodes - 2 * moreListed;
  assert.ok(
    laterNodes <= 1.5 * first.nodes,
    `${first.nodes} nodes after 1 cycle, ${laterNodes} after 200 besides the list`,
  );
  // A few elements come once, not once a cycle (a note shown after the
  // first answers); a leak grows with every one of the 199 cycles.
  const moreElements = later.elements - moreListed - first.elements;
  assert.ok(moreElements < 20, `${moreElements} more elements after 200 cycles besides the list`);
});

test("40 restarts leave the DOM nodes and the JS heap near the first run's", async (t) => {
  const session = await openedOn(t, desk);
  const cdp = await measuring(session);
  await restartRuns(session, 1);
  const first = await memoryOf(session, cdp);
  await restartRuns(session, 39);
  const later = await memoryOf(session, cdp);
  assert.ok(later.nodes <= 1.2 * first.nodes, `${first.nodes} nodes after 1 restart, ${later.nodes} after 40`);
  assert.ok(
    later.jsHeapUsed <= 1.5 * first.jsHeapUsed,
    `${first.jsHeapUsed} bytes after 1 restart, ${later.jsHeapUsed} after 40`,
  );
  assert.equal(later.elements, first.elements);
});
