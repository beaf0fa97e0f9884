// SPDX-License-Identifier: MIT
// Icon outlines for the map, in a 24 by 24 box (even-odd fill).
.pragma library

var build = "M14.5 2.5a5 5 0 0 0-4.7 6.6L2.8 16.1a1.9 1.9 0 0 0 0 2.7l2.4 2.4a1.9 1.9 0 0 0 2.7 0l7-7A5 5 0 0 0 21.5 9.5l-3 3-3.5-.5-.5-3.5 3-3a5 5 0 0 0-3-3z"
var search = "M10 3a7 7 0 1 0 4.2 12.6l5.1 5.1 1.4-1.4-5.1-5.1A7 7 0 0 0 10 3zM10 5a5 5 0 1 1 0 10 5 5 0 1 1 0-10z"
var close = "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z"
var add = "M11 5h2v6h6v2h-6v6h-2v-6H5v-2h6z"
var remove = "M5 11h14v2H5z"
var myLocation = "M11 1h2v3.1A8 8 0 0 1 19.9 11H23v2h-3.1A8 8 0 0 1 13 19.9V23h-2v-3.1A8 8 0 0 1 4.1 13H1v-2h3.1A8 8 0 0 1 11 4.1zM12 6a6 6 0 1 0 0 12 6 6 0 1 0 0-12zM12 9a3 3 0 1 0 0 6 3 3 0 1 0 0-6z"
