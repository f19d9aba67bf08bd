#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the browser version's one self-contained page from its parts:

    make_page.py PAGE_TEMPLATE PROGRAM_JS PROGRAM_WASM OUT_HTML

The template's {{{ WASM }}} becomes the WebAssembly, gzipped, in base64 (inside a script element
of the template that the browser does not run, type application/octet-stream) and its
{{{ SCRIPT }}} the program's JavaScript in a script element. Gzipped first, the module takes a
third less of the page when a server or an archive compresses it, since base64 hides the
repetitions from the compressor. The page's loader decodes the text in one native call, inflates
it natively and compiles the module while the browser reads the rest of the page (see page.html). The
template's own lines lose their indentation and its scripts their whole-line comments, and its
style sheet is one line: the page is downloaded whole before it starts.
"""
import base64
import gzip
import os
import re
import sys

MODULE = re.compile(r"\{\{\{ MODULE ([a-z_]+)\.js \}\}\}")
EXPORT = re.compile(r"^export (function |const |class )([A-Za-z_$][\w$]*)", re.M)


def inline_module(match, folder):
    """{{{ MODULE name_part.js }}}: the ES module beside the template as a script that puts what
    it exports into one variable, namePart (node imports the same file as it is)."""
    name = match.group(1)
    with open(os.path.join(folder, name + ".js"), encoding="utf-8") as f:
        source = f.read()
    exported = EXPORT.findall(source)
    body = EXPORT.sub(lambda m: m.group(1) + m.group(2), source)
    variable = re.sub(r"_([a-z])", lambda m: m.group(1).upper(), name)
    members = ", ".join("%s: %s" % (n, n) for _, n in exported)
    return "<script>\nvar %s = (function () {\n%s\nreturn { %s };\n})();\n</script>" % (variable, body, members)


def compact(template):
    """The template without indentation, whole-line // comments in its scripts and line breaks in
    its style sheet. Line ends stay in the scripts, so their statements end where they did."""
    lines, out, where = template.split("\n"), [], "html"
    for line in lines:
        text = line.strip()
        if where == "script" and text.startswith("//"):
            continue
        if where == "style" and out and not text.startswith("</style"):
            out[-1] += " " + text
        else:
            out.append(text)
        if text.startswith("<style"):
            where = "style"
        elif text.startswith("</style") or text.startswith("</script"):
            where = "html"
        elif text == "<script>":
            where = "script"
    return "\n".join(out)


def main():
    template_path, js_path, wasm_path, out_path = sys.argv[1:5]
    with open(template_path, encoding="utf-8") as f:
        template = compact(f.read())
    with open(js_path, encoding="utf-8") as f:
        program = f.read()
    with open(wasm_path, "rb") as f:
        # No time stamp in the gzip header: the same program gives the same page.
        wasm = base64.b64encode(gzip.compress(f.read(), 9, mtime=0)).decode("ascii")
    for mark in ("{{{ WASM }}}", "{{{ SCRIPT }}}"):
        if template.count(mark) != 1:
            sys.exit("make_page.py: the template needs exactly one " + mark)
    if "</script" in program.lower():
        sys.exit("make_page.py: the program's JavaScript contains </script")
    template = MODULE.sub(lambda m: inline_module(m, os.path.dirname(os.path.abspath(template_path))), template)
    page = template.replace("{{{ WASM }}}", wasm).replace("{{{ SCRIPT }}}", "<script>\n" + program + "\n</script>")
    with open(out_path + ".tmp", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
