// SPDX-License-Identifier: GPL-3.0-or-later
// Minifies a script for the page: make_page.py hands it on standard input and reads it back on
// standard output. Debian's terser (node-terser) does it: it drops comments and spaces, and
// renames what is local to a function; names at the top of the script and property names stay,
// since the program's JavaScript and the page's own script reach each other through them.
//   node minify_script.cjs < SCRIPT > MINIFIED
'use strict';
module.paths.push('/usr/share/nodejs');
const { minify } = require('terser');

let text = '';
process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => { text += chunk; });
process.stdin.on('end', async () => {
    try {
        const result = await minify(text, { ecma: 2020, compress: { passes: 2 }, mangle: true,
                                            format: { comments: false } });
        process.stdout.write(result.code);
    } catch (error) {
        process.stderr.write(`minify_script.cjs: ${error.message}\n`);
        process.exit(1);
    }
});
