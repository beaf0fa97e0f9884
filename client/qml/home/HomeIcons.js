// SPDX-License-Identifier: MIT
// Filled outlines of the home map's icons, in a 24 by 24 box (even-odd fill), by name.
.pragma library

var paths = {
    "build": "M14.5 2.5a5 5 0 0 0-4.7 6.6L2.8 16.1a1.9 1.9 0 0 0 0 2.7l2.4 2.4a1.9 1.9 0 0 0 2.7 0l7-7A5 5 0 0 0 21.5 9.5l-3 3-3.5-.5-.5-3.5 3-3a5 5 0 0 0-3-3z",
    "public": "M12 2a10 10 0 1 0 0 20a10 10 0 1 0 0-20zM12 4a8 8 0 1 0 0 16a8 8 0 1 0 0-16zM4.5 11h15v2h-15zM12 4.2c-2.2 2-3.4 4.8-3.4 7.8s1.2 5.8 3.4 7.8c2.2-2 3.4-4.8 3.4-7.8S14.2 6.2 12 4.2zM12 7c1 1.4 1.5 3.1 1.5 5s-.5 3.6-1.5 5c-1-1.4-1.5-3.1-1.5-5s.5-3.6 1.5-5z",
    "history": "M13 3a9 9 0 1 1-8.6 11.6l1.9-.6A7 7 0 1 0 6.3 9H9l-3.5 4L2 9h2.2A9 9 0 0 1 13 3zM12 7h2v4.6l3.2 1.9-1 1.7L12 12.7z",
    "event": "M4 5h16v16H4zM6 10h12v9H6zM7 2h2v4H7zM15 2h2v4h-2zM13 13h4v4h-4z",
    "store": "M4 3h16l2 6H2zM4 10h16v11H4zM6 12h5v9H6zM13 12h5v5h-5z",
    "filter_list": "M3 6h18v2H3zM6 11h12v2H6zM9 16h6v2H9z",
    "filter_alt": "M3 4h18l-7 8.5V18l-4 2v-7.5z",
    "check": "M9 16.2L4.8 12l-1.4 1.4L9 19 21 7l-1.4-1.4z",
    "add": "M11 5h2v6h6v2h-6v6h-2v-6H5v-2h6z",
    "close": "M5 6.4L6.4 5 12 10.6 17.6 5 19 6.4 13.4 12 19 17.6 17.6 19 12 13.4 6.4 19 5 17.6 10.6 12z",
    "check_box_outline": "M4 4h16v16H4zM6 6h12v12H6z",
    "check_box": "M4 4h16v16H4zM10.2 15.6l7.1-7.1-1.4-1.4-5.7 5.7-2.8-2.8-1.4 1.4z"
}

function path(name) {
    return paths[name] !== undefined ? paths[name] : ""
}
