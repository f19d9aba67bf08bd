#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the browser version's one self-contained page from its parts:

    make_page.py [--pages PAGES_JSON] PAGE_TEMPLATE PROGRAM_JS PROGRAM_WASM OUT_HTML [NODE]

The template's {{{ PAGE }}} becomes the page's own script, the ES modules of page/ beside the
template put together from page/page.mjs down: an expression for what page.mjs exports. The
modules share one function scope, each in it once, before the modules that import it, so the
minifier shortens every name and drops what nothing uses; a name declared at the top of two
modules is refused. The modules keep to a small form that node runs as it is (the unit tests
import them so, and hold each module to its imports): imports as `import { a, b } from
'./name.mjs';` at the start of a line, exports as `export function`, `export const` or `export
class`, top-level declarations unindented. {{{ WASM }}} becomes the WebAssembly, gzipped, in base64 (inside a script element
of the template that the browser does not run, type application/octet-stream) and its
{{{ SCRIPT }}} the program's JavaScript (in the script element of the page's own script, after it). Each {{ text.NAME }} becomes the page's text of that name in
its default language (page/page_texts.mjs, read with node), escaped for HTML: the page's texts are
held in that table alone, and the page shows them before any script runs. Gzipped first, the module takes a
third less of the page when a server or an archive compresses it, since base64 hides the
repetitions from the compressor. The page's loader decodes the text in one native call, inflates
it natively and compiles the module while the browser reads the rest of the page (see page.html). The
template's own lines lose their indentation and its scripts their whole-line comments, and its
style sheet is one line: the page is downloaded whole before it starts. Given NODE, the page's
own script and the program's JavaScript are minified (minify_script.cjs beside this file, with
Debian's terser): a sixth less of the page gzipped, and less for the browser to parse before the
first picture. PAGES_JSON is the program's list of pages (tastmod_page_list json, made from the
page registry); its `menuPages` take the place of those of page/page_list.mjs.
"""
import base64
import gzip
import html
import json
import os
import re
import shutil
import subprocess
import sys

IMPORT = re.compile(r"^import \{([^}]*)\} from '\./([a-z_]+)\.mjs';$")
TEXT = re.compile(r"\{\{ text\.([A-Za-z]+) \}\}")
EXPORT = re.compile(r"^export (?:async )?(?:function\*? |const |class )([A-Za-z_$][\w$]*)")
PAGE_LIST = re.compile(r"^export const menuPages = .*$", re.M)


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


DECLARED = re.compile(r"^(?:export )?(?:async )?(?:function\*? ?|const |let |var |class )([A-Za-z_$][\w$]*)")


def module_code(text, name):
    """A module's code without indentation and whole-line comments, its imports, its exports and
    the names declared at its top."""
    lines, imports, exports, declared = [], [], [], []
    for line in text.split("\n"):
        stripped = line.strip()
        if not stripped or stripped.startswith("//"):
            continue
        found = IMPORT.match(stripped)
        if found:
            names = [n.strip() for n in found.group(1).split(",") if n.strip()]
            imports.append((found.group(2), names))
            continue
        if line == stripped:
            top = DECLARED.match(stripped)
            if top:
                declared.append(top.group(1))
            elif re.match(r"^(?:const|let|var)\b", stripped):
                sys.exit(f"make_page.py: {name}.mjs: a declaration at the top the page cannot take: {stripped}")
        if re.match(r"^(import|export)\b", stripped):
            found = EXPORT.match(stripped)
            if not found or line != stripped:
                sys.exit(f"make_page.py: {name}.mjs: a form of import or export the page cannot take: {stripped}")
            exports.append(found.group(1))
            stripped = stripped[len("export "):]
        lines.append(stripped)
    return lines, imports, exports, declared


def with_pages(text, pages):
    """page_list.mjs with the program's list of pages in it."""
    line = "export const menuPages = " + json.dumps(pages, ensure_ascii=False, separators=(", ", ": ")) + ";"
    text, found = PAGE_LIST.subn(lambda _: line, text)
    if found != 1:
        sys.exit("make_page.py: page_list.mjs needs one line `export const menuPages = ...`")
    return text


def bundle(folder, entry, pages=None):
    """The modules from `entry` down in one function scope, as one expression for what the entry
    exports; `pages`, if given, is the list of pages for page_list.mjs."""
    order, done, parts = [], set(), {}

    def visit(name, path):
        if name in done:
            return
        if name in path:
            sys.exit("make_page.py: the modules import each other in a circle: " + " -> ".join(path + [name]))
        with open(os.path.join(folder, name + ".mjs"), encoding="utf-8") as f:
            text = f.read()
        if name == "page_list" and pages is not None:
            text = with_pages(text, pages)
        parts[name] = module_code(text, name)
        for imported, _ in parts[name][1]:
            visit(imported, path + [name])
        done.add(name)
        order.append(name)

    visit(entry, [])
    out, owner = ["(function () {"], {}
    for name in order:
        lines, imports, _, declared = parts[name]
        for imported, names in imports:
            missing = [n for n in names if n not in parts[imported][2]]
            if missing:
                sys.exit(f"make_page.py: {name}.mjs imports what {imported}.mjs does not export: {', '.join(missing)}")
        for declaration in declared:
            if declaration in owner:
                sys.exit(f"make_page.py: {name}.mjs and {owner[declaration]}.mjs both declare {declaration} at their top")
            owner[declaration] = name
        out.extend(lines)
    out.append(f"return {{ {', '.join(parts[entry][2])} }};")
    out.append("})()")
    return "\n".join(out)


def default_texts(node, folder):
    """The page's texts in its default language, read from page_texts.mjs in `folder` by node."""
    url = "file://" + os.path.join(os.path.abspath(folder), "page_texts.mjs")
    reader = ("const m = await import(process.argv[1]);"
              "process.stdout.write(JSON.stringify(m.pageTexts[m.defaultLanguage]));")
    done = subprocess.run([node, "--input-type=module", "-e", reader, url], capture_output=True, text=True,
                          encoding="utf-8")
    if done.returncode != 0:
        sys.exit(f"make_page.py: the page's texts could not be read: {done.stderr.strip()}")
    return json.loads(done.stdout)


def with_texts(template, texts):
    """The template with each {{ text.NAME }} replaced by that text, escaped for HTML."""
    def text(found):
        name = found.group(1)
        if not isinstance(texts.get(name), str):
            sys.exit(f"make_page.py: the template names a text the page's texts do not have: {name}")
        return html.escape(texts[name])
    return TEXT.sub(text, template)


def gzipped(path):
    """The file gzipped: by zopfli where it is installed (web.sh installs it), 5 % smaller than
    gzip -9 and read by the same inflater; else by gzip -9. No time stamp in the header either
    way: the same program gives the same page."""
    if shutil.which("zopfli"):
        done = subprocess.run(["zopfli", "-c", path], capture_output=True)
        if done.returncode != 0:
            sys.exit(f"make_page.py: zopfli failed: {done.stderr.decode(errors='replace').strip()}")
        return done.stdout
    with open(path, "rb") as f:
        return gzip.compress(f.read(), 9, mtime=0)


def minified(node, text, what):
    """The script `text` minified by minify_script.cjs, run with `node`."""
    minifier = os.path.join(os.path.dirname(os.path.abspath(__file__)), "minify_script.cjs")
    done = subprocess.run([node, minifier], input=text, capture_output=True, text=True, encoding="utf-8")
    if done.returncode != 0 or not done.stdout:
        sys.exit(f"make_page.py: {what} could not be minified: {done.stderr.strip()}")
    return done.stdout


def minified_expression(node, expression, what):
    """An expression minified as the value of a variable, which keeps its value as it is (a lone
    call of a function may become a negated one)."""
    text = minified(node, "var page_value = " + expression + ";", what)
    head, tail = "var page_value=", ";"
    if not (text.startswith(head) and text.endswith(tail)):
        sys.exit(f"make_page.py: {what} minified into an unexpected form")
    return "(" + text[len(head):-len(tail)] + ")"


def main():
    args, pages = sys.argv[1:], None
    if args[:1] == ["--pages"] and len(args) > 1:
        with open(args[1], encoding="utf-8") as f:
            pages = json.load(f)
        args = args[2:]
        # The modules that node runs for the page (its texts) read the list where the tests do.
        os.environ["TASTMOD_PAGES"] = json.dumps(pages)
    if len(args) not in (4, 5):
        sys.exit("usage: make_page.py [--pages PAGES_JSON] PAGE_TEMPLATE PROGRAM_JS PROGRAM_WASM OUT_HTML [NODE]")
    template_path, js_path, wasm_path, out_path = args[:4]
    node = args[4] if len(args) == 5 else None
    with open(template_path, encoding="utf-8") as f:
        template = compact(f.read())
    with open(js_path, encoding="utf-8") as f:
        program = f.read()
    wasm = base64.b64encode(gzipped(wasm_path)).decode("ascii")
    folder = os.path.join(os.path.dirname(os.path.abspath(template_path)), "page")
    template = with_texts(template, default_texts(node or shutil.which("node") or "node", folder))
    script = bundle(folder, "page", pages)
    if node:
        script = minified_expression(node, script, "the page's script")
        program = minified(node, program, "the program's JavaScript")
    if "</script" in script.lower():
        sys.exit("make_page.py: the page's modules contain </script")
    for mark in ("{{{ PAGE }}}", "{{{ WASM }}}", "{{{ SCRIPT }}}"):
        if template.count(mark) != 1:
            sys.exit("make_page.py: the template needs exactly one " + mark)
    if "</script" in program.lower():
        sys.exit("make_page.py: the program's JavaScript contains </script")
    page = template.replace("{{{ PAGE }}}", script).replace("{{{ WASM }}}", wasm).replace("{{{ SCRIPT }}}", program)
    with open(out_path + ".tmp", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(out_path + ".tmp", out_path)


if __name__ == "__main__":
    main()
