// The window's design as the web tests know it, written out here rather than read from the
// page's style or the program's table: a bar or a place that changes there and not here fails
// the tests that use these. Places and sizes are in the design's pixels, in the form.
export const FORM = { width: 533, height: 338 };
// The chart, then each bar from face 1 to 6, top to bottom, each 10 pixels high.
export const CHART = { left: 8, top: 40, width: 500, height: 200 };
export const SILVER = [192, 192, 192];
export const BAR_COLOURS = [[255, 0, 0], [166, 202, 240], [185, 209, 234], [255, 255, 0],
  [0, 255, 0], [128, 0, 128]];
export const barTop = (face) => 56 + 16 * (face - 1);
// The status line's top-left corner, and the buttons' row: each 75 x 25.
export const STATUS_LINE = { left: 24, top: 16 };
export const BUTTON_LEFTS = [16, 104, 192, 280, 368];
export const BUTTON = { top: 264, width: 75, height: 25 };
