// The page's memory as the DevTools protocol gives it, and the runs that
// fill it: cycles typed one after another, and programs ended and started
// again. For the memory test and the page's measurements.
'use strict';

const { texts, asked } = require('./dialogue_texts.cjs');

// After two full collections: the JS heap in use, the DOM nodes alive
// (the document's and any kept elsewhere), the elements in the document.
async function memoryOf(session, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.send('HeapProfiler.collectGarbage');
  const heap = await cdp.send('Runtime.getHeapUsage');
  const metrics = await cdp.send('Performance.getMetrics');
  const value = (name) => metrics.metrics.find((metric) => metric.name === name).value;
  const elements = await session.page.evaluate(() => document.getElementsByTagName('*').length);
  return {
    jsHeapUsed: heap.usedSize,
    jsHeapTotal: heap.totalSize,
    nodes: value('Nodes'),
    elements,
    listeners: value('JSEventListeners'),
  };
}

async function measuring(session) {
  const cdp = await session.page.context().newCDPSession(session.page);
  await cdp.send('Performance.enable');
  return cdp;
}

// Whole slope-intercept cycles, each answered with y to try again.
async function typeCycles(session, count) {
  for (let cycle = 0; cycle < count; cycle++) {
    await session.page.keyboard.type('y\r1\r5\r3\r9\r');
    await session.waitForRow(asked(texts.tryAgain));
    await session.page.keyboard.type('y\r');
    await session.page.waitForFunction(
      (question) => {
        const terminal = window.quorvaneTerminal;
        const buffer = terminal.buffer.active;
        return !buffer
          .getLine(buffer.baseY + buffer.cursorY)
          .translateToString(true)
          .startsWith(question);
      },
      asked(texts.tryAgain),
      { polling: 1 },
    );
  }
}

// Runs ended by a malformed number and started again with "Start again".
async function restartRuns(session, count) {
  for (let run = 0; run < count; run++) {
    await session.page.keyboard.type('y\rabc\r');
    await session.waitForEnd();
    await session.page.click('#restart');
    await session.waitForText(asked(texts.formQuestion));
  }
}

module.exports = { memoryOf, measuring, typeCycles, restartRuns };
