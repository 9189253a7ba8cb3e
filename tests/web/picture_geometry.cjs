// Reads the picture of the line back from the page and checks it against
// the points it was drawn for, through its own grid: two grid lines and
// their values give where any value lands, independently of how the
// picture computed it.
'use strict';

const assert = require('node:assert/strict');

// Runs in the page: everything the checks need, as plain data.
function readPicture() {
  const svg = document.querySelector('svg.line-picture');
  if (!svg) return null;
  const number = (node, name) => Number(node.getAttribute(name));
  const lines = (selector) =>
    [...svg.querySelectorAll(selector)].map((line) => ({
      value: line.getAttribute('data-value'),
      x1: number(line, 'x1'),
      y1: number(line, 'y1'),
      x2: number(line, 'x2'),
      y2: number(line, 'y2'),
    }));
  const plane = svg.querySelector('rect.plane');
  return {
    width: svg.viewBox.baseVal.width,
    height: svg.viewBox.baseVal.height,
    plane: {
      left: number(plane, 'x'),
      top: number(plane, 'y'),
      right: number(plane, 'x') + number(plane, 'width'),
      bottom: number(plane, 'y') + number(plane, 'height'),
    },
    gridX: lines('line.grid-x'),
    gridY: lines('line.grid-y'),
    axes: lines('line.axis'),
    line: lines('line.the-line')[0] || null,
    dots: [...svg.querySelectorAll('circle.point')].map((dot) => ({ x: number(dot, 'cx'), y: number(dot, 'cy') })),
    pointLabels: [...svg.querySelectorAll('text.point-label')].map((label) => label.textContent),
    texts: [...svg.querySelectorAll('text')].map((text) => {
      const box = text.getBBox();
      return { text: text.textContent, left: box.x, top: box.y, right: box.x + box.width, bottom: box.y + box.height };
    }),
    note: svg.querySelector('text.scale-note') ? svg.querySelector('text.scale-note').textContent : null,
    title: svg.querySelector('title').textContent,
    description: svg.querySelector('desc').textContent,
    labelledBy: document.getElementById(svg.getAttribute('aria-labelledby')) === svg.querySelector('title'),
    describedBy: document.getElementById(svg.getAttribute('aria-describedby')) === svg.querySelector('desc'),
    caption: document.querySelector('figcaption') ? document.querySelector('figcaption').textContent : null,
    attributes: [...svg.querySelectorAll('*')].flatMap((node) =>
      [...node.attributes].map((attribute) => attribute.value),
    ),
  };
}

function pictureOf(page) {
  return page.evaluate(readPicture);
}

// Where a value lands along one axis, from the two grid lines furthest
// apart whose values are doubles.
function axisMap(grid, position) {
  const marked = grid.filter((line) => Number.isFinite(Number(line.value)));
  assert.ok(marked.length >= 2, 'at least two grid lines on each axis');
  const low = marked[0];
  const high = marked[marked.length - 1];
  const [lowValue, highValue] = [Number(low.value), Number(high.value)];
  return (value) => position(low) + ((value - lowValue) / (highValue - lowValue)) * (position(high) - position(low));
}

function whereLands(picture, point) {
  return {
    x: axisMap(picture.gridX, (line) => line.x1)(point.x),
    y: axisMap(picture.gridY, (line) => line.y1)(point.y),
  };
}

function onThePlane(picture, at) {
  const { left, right, top, bottom } = picture.plane;
  return at.x > left && at.x < right && at.y > top && at.y < bottom;
}

function distanceToLine(point, line) {
  const across = line.x2 - line.x1;
  const down = line.y2 - line.y1;
  return Math.abs(across * (point.y - line.y1) - down * (point.x - line.x1)) / Math.hypot(across, down);
}

function onEdge(x, y, plane) {
  const near = (a, b) => Math.abs(a - b) < 0.01;
  return near(x, plane.left) || near(x, plane.right) || near(y, plane.top) || near(y, plane.bottom);
}

// What every picture must be: inside its own box and finite, its caption
// the given text, each dot labelled with its point's text, a title and a
// description that name the points and the equation.
function checkWellFormed(picture, { caption, pointTexts }) {
  assert.ok(picture, 'the picture is there');
  for (const value of picture.attributes) assert.doesNotMatch(value, /NaN|Infinity/);
  for (const text of picture.texts) {
    assert.ok(text.left >= 0 && text.right <= picture.width, `"${text.text}" fits across`);
    assert.ok(text.top >= 0 && text.bottom <= picture.height, `"${text.text}" fits down`);
  }
  assert.equal(picture.caption, caption);
  assert.ok(picture.labelledBy && picture.describedBy, 'the picture names its title and description');
  for (const point of pointTexts) {
    assert.ok(picture.title.includes(point), `the title names ${point}`);
    assert.ok(picture.description.includes(point), `the description names ${point}`);
    assert.ok(picture.pointLabels.includes(point), `a dot is labelled ${point}`);
  }
  assert.ok(picture.description.includes(caption), 'the description tells the equation');
}

// The dots where the grid says the points belong (half a pixel), and the
// line through both of them (a pixel) from edge to edge of the plane.
function checkDotsAndLine(picture, points, { vertical = false, samePoint = false } = {}) {
  const expected = (samePoint ? points.slice(0, 1) : points).map((point) => whereLands(picture, point));
  assert.equal(picture.dots.length, expected.length, 'one dot for each point');
  expected.forEach((dot, index) => {
    assert.ok(
      Math.abs(picture.dots[index].x - dot.x) <= 0.5,
      `dot ${index} across: ${picture.dots[index].x} for ${dot.x}`,
    );
    assert.ok(
      Math.abs(picture.dots[index].y - dot.y) <= 0.5,
      `dot ${index} down: ${picture.dots[index].y} for ${dot.y}`,
    );
  });
  if (samePoint) {
    assert.equal(picture.line, null, 'no line through one point');
    return;
  }
  assert.ok(picture.line, 'the line is drawn');
  for (const dot of picture.dots) assert.ok(distanceToLine(dot, picture.line) <= 1, 'the line passes through the dot');
  assert.ok(onEdge(picture.line.x1, picture.line.y1, picture.plane), 'the line starts at an edge of the plane');
  assert.ok(onEdge(picture.line.x2, picture.line.y2, picture.plane), 'the line ends at an edge of the plane');
  if (vertical) assert.equal(picture.line.x1, picture.line.x2, 'a vertical line stands upright');
}

module.exports = { pictureOf, whereLands, onThePlane, checkWellFormed, checkDotsAndLine };
