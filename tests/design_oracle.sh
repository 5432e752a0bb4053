# shellcheck shell=bash
# The window's design as the shell tests know it, written out here rather than read from the
# program: the chart's colour and the bars', faces 1 to 6, as a screenshot gives them (#RRGGBB),
# and the places the tests look at, in the design's pixels within the client area.
# shellcheck disable=SC2034  # used by the scripts that source this
silver='#C0C0C0'
# shellcheck disable=SC2034
bar_colors=('#FF0000' '#A6CAF0' '#B9D1EA' '#FFFF00' '#00FF00' '#800080')
# The row of pixels through the middle of bar $1.
bar_row() { echo $((56 + 16 * ($1 - 1) + 5)); }
# The chart's bottom-right pixel.
# shellcheck disable=SC2034
chart_corner=(507 239)
# The centre of button $1 (1 to 5, left to right along the bottom, each 75 x 25), as "x y".
button_lefts=(16 104 192 280 368)
button_centre() { echo $((button_lefts[$1 - 1] + 37)) 276; }
