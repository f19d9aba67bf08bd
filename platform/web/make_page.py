#!/usr/bin/env python3
"""Makes the browser version's one self-contained page from its parts:

    make_page.py PAGE_TEMPLATE PROGRAM_JS PROGRAM_WASM OUT_HTML

The template's {{{ SCRIPT }}} becomes the WebAssembly in base64 in a script element that the
browser does not run (type application/octet-stream: it is kept as text, not parsed as
JavaScript), followed by the program's JavaScript. The page's loader decodes the text in one
native call and compiles the module from the bytes (see page.html).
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
    if template.count("{{{ SCRIPT }}}") != 1:
        sys.exit("make_page.py: the template needs exactly one {{{ SCRIPT }}}")
    if "</script" in program.lower():
        sys.exit("make_page.py: the program's JavaScript contains </script")
    script = ('<script type="application/octet-stream" id="program-wasm">' + wasm + "</script>\n"
              "<script>\n" + program + "\n</script>")
    page = template.replace("{{{ SCRIPT }}}", script)
    with open(out_path + ".tmp", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
