#!/usr/bin/env python3
"""Makes the browser version's one self-contained page from its parts:

    make_page.py PAGE_TEMPLATE PROGRAM_JS PROGRAM_WASM OUT_HTML

The template's {{{ WASM }}} becomes the WebAssembly in base64 (inside a script element of the
template that the browser does not run, type application/octet-stream) and its {{{ SCRIPT }}} the
program's JavaScript in a script element. The page's loader decodes the text in one native call
and compiles the module while the browser reads the rest of the page (see page.html).
"""
import base64
import os
import sys


def main():
    template_path, js_path, wasm_path, out_path = sys.argv[1:5]
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    with open(js_path, encoding="utf-8") as f:
        program = f.read()
    with open(wasm_path, "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    for mark in ("{{{ WASM }}}", "{{{ SCRIPT }}}"):
        if template.count(mark) != 1:
            sys.exit("make_page.py: the template needs exactly one " + mark)
    if "</script" in program.lower():
        sys.exit("make_page.py: the program's JavaScript contains </script")
    page = template.replace("{{{ WASM }}}", wasm).replace("{{{ SCRIPT }}}", "<script>\n" + program + "\n</script>")
    with open(out_path + ".tmp", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
