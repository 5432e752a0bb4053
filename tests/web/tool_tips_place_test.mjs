// Where the page puts a tooltip (web/tool_tips.js, toolTipPlace), on its own under Node's test
// runner: each case of tests/tool_tips_cases.json, which the window's placement
// (tool_tips_test, ToolTipPosition) runs too, so that both put a tooltip in the same place.
//   node --test tool_tips_place_test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const at = (path) => fileURLToPath(new URL(path, import.meta.url));
// tool_tips.js is a part of the page's one script, not a module: its placement, taken out.
const toolTipPlace = new Function(
  `${readFileSync(at('../../web/tool_tips.js'), 'utf8')}\nreturn toolTipPlace;`)();
const { buttons, cases } = JSON.parse(readFileSync(at('../tool_tips_cases.json'), 'utf8'));
const keepClear = buttons.map(([left, top, width, height]) =>
  ({ left, top, right: left + width, bottom: top + height }));

test('where a tooltip goes', async (t) => {
  for (const row of cases) {
    await t.test(row.name, () => {
      const [width, height] = row.size;
      const [x, y] = row.pointer;
      const place = toolTipPlace(width, height, x, y,
        { width: row.screen[0], height: row.screen[1] }, keepClear);
      assert.deepEqual([place.left, place.top], row.position);
    });
  }
});
