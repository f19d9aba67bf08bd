#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's commands and file names stay true.

    readme_test.py SOURCE_DIR TASTMOD

In the README:
- Every file it links to or names as a path in the tree exists.
- Every command in its shell blocks exists: a script of the tree is there and runnable and knows
  the options given to it, and a `build/tastmod` command uses only options its help names, with
  the named values the help offers. Headless runs, figures and worksheets are run, in a scratch
  folder, and must succeed; a window command is only checked.
- Every line of the usage block names only options and values of the matching help.
- The section "Two commands" shows exactly two commands: one that starts the program and one
  that runs the whole test suite.
In the guides under docs/, the `tastmod` commands and usage lines are checked the same way, without
running them.
"""
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

source_dir, tastmod = sys.argv[1], os.path.abspath(sys.argv[2])
failures = []


def fail(text):
    failures.append(text)


def split_blocks(text):
    """The code blocks, each as its language and its lines, and the text outside them."""
    blocks, prose, language = [], [], None
    for line in text.split("\n"):
        if re.match(r"^```(\w*)\s*$", line):
            if language is None:
                language = line[3:].strip()
                blocks.append((language, []))
            else:
                language = None
        elif language is not None:
            blocks[-1][1].append(line)
        else:
            prose.append(line)
    return blocks, "\n".join(prose), language is not None


# The help texts.
def run_help(*command):
    result = subprocess.run([tastmod, *command, "--help"], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"tastmod {' '.join(command + ('--help',))} failed: {result.stderr.strip()}")
    return result.stdout


helps = {"": run_help(), "figure": run_help("figure"), "sheet": run_help("sheet")}


def check_arguments(words, where):
    """Options and their named values against the help of the command they belong to."""
    command = words[0] if words and words[0] in helps else ""
    text = helps[command]
    options = set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", text))
    name = "tastmod " + (command + " " if command else "")
    for i, word in enumerate(words):
        option = re.match(r"^\[?(--?[a-z][a-z-]*)", word)
        if not option:
            continue
        if option.group(1) not in options:
            fail(f"{where}: {name}--help names no option {option.group(1)}")
            continue
        if i + 1 < len(words):
            # A named value (a word of letters, or choices a|b) must be one the help offers;
            # numbers, files, signals and texts are the user's own.
            value = words[i + 1].strip("[]")
            if re.fullmatch(r"[a-z][a-z0-9-]*(\|[a-z][a-z0-9-]*)*", value):
                for choice in value.split("|"):
                    if not re.search(rf"(?<![\w-]){re.escape(choice)}(?![\w-])", text):
                        fail(f"{where}: {name}--help offers no {choice} for {option.group(1)}")


def commands_of(lines):
    """Each command of a shell block as its words, comments dropped."""
    return [shlex.split(line, comments=True) for line in lines if line.strip() and not line.strip().startswith("#")]


def check_document(name, full):
    text = open(os.path.join(source_dir, name), encoding="utf-8").read()
    blocks, prose, unclosed = split_blocks(text)
    if unclosed:
        fail(f"{name}: a code block is never closed")

    # The usage blocks: the blocks whose lines begin with "tastmod".
    usage = [lines for lang, lines in blocks if lang == "" and lines and lines[0].startswith("tastmod")]
    if full and not usage:
        fail(f"{name} shows no usage block")
    for lines in usage:
        for line in lines:
            words = line.split()
            if not words or words[0] != "tastmod":
                fail(f"{name}: usage line {line!r} does not start with tastmod")
            else:
                check_arguments(words[1:], f"{name}: usage {line[:40]!r}")

    scratch = tempfile.mkdtemp(prefix="tastmod-readme-")
    for lang, lines in blocks:
        if lang != "sh":
            continue
        for words in commands_of(lines):
            program, arguments = words[0], words[1:]
            where = f"{name}: command " + " ".join(words)[:60]
            if program in ("build/tastmod", "tastmod"):
                known = len(failures)
                check_arguments(arguments, where)
                runs_alone = (arguments and arguments[0] in ("figure", "sheet")) or "--headless" in arguments
                if full and runs_alone and len(failures) == known:
                    result = subprocess.run([tastmod, *arguments], cwd=scratch, capture_output=True, text=True)
                    if result.returncode != 0:
                        fail(f"{where}: exit status {result.returncode}: {result.stderr.strip()}")
            elif program.startswith("./"):
                script = os.path.join(source_dir, program)
                if not (os.path.isfile(script) and os.access(script, os.X_OK)):
                    fail(f"{where}: {program} is not a runnable script of the tree")
                    continue
                body = open(script, encoding="utf-8").read()
                for argument in arguments:
                    if argument.startswith("-") and argument not in body:
                        fail(f"{where}: {program} knows no {argument}")
            elif full:
                fail(f"{where}: not a command of the tree")
    shutil.rmtree(scratch, ignore_errors=True)
    return text, prose, blocks


readme, prose, blocks = check_document("README.md", full=True)

# Files: link targets, and paths in the tree written as inline code or in a comment.
named_files = set()
for target in re.findall(r"\]\(([^)\s]+)\)", prose):
    if not re.match(r"^[a-z]+:", target) and not target.startswith("#"):
        named_files.add(target.split("#")[0])
for code in re.findall(r"`([^`\n]+)`", prose) + re.findall(r"<!--(.*?)-->", prose, re.S):
    for word in code.split():
        word = word.strip("(),;:").rstrip(".")
        if re.fullmatch(r"[\w.-]+(/[\w.-]+)+/?", word) and not re.match(r"^build[\w-]*(/|$)", word):
            named_files.add(word)
for path in sorted(named_files):
    if not os.path.exists(os.path.join(source_dir, path)):
        fail(f"the README names {path}, which is not in the tree")

# Two commands, one to start the program and one to run the whole suite.
section = re.search(r"^## Two commands\n(.*?)(?=^## |\Z)", readme, re.S | re.M)
if not section:
    fail("the README has no section \"Two commands\"")
else:
    shown = [words for lang, lines in blocks if lang == "sh" and "\n".join(lines) in section.group(1)
             for words in commands_of(lines)]
    if shown != [["./run.sh"], ["./test.sh"]]:
        fail(f"\"Two commands\" shows {[' '.join(w) for w in shown]}, not ./run.sh and ./test.sh")

guides = sorted(os.path.relpath(p, source_dir) for p in glob.glob(os.path.join(source_dir, "docs", "*.md")))
for guide in guides:
    check_document(guide, full=False)

for text in failures:
    print("FAIL:", text)
if failures:
    sys.exit(1)
print(f"PASS: the README names {len(named_files)} files of the tree; its commands and those of "
      f"{len(guides)} guides are true")
