#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README's commands and file names stay true.

    readme_test.py SOURCE_DIR TASTMOD

- Every file the README links to or names as a path in the tree exists.
- Every command in its shell blocks exists: a script of the tree is there and runnable, and a
  `build/tastmod` command uses only options its help names, with the named values the help
  offers. Headless runs, figures and worksheets are run, in a scratch folder, and must succeed;
  a window command is only checked.
- Every line of the usage block names only options and values of the matching help.
- The section "Two commands" shows exactly two commands: one that starts the program and one
  that runs the whole test suite.
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

source_dir, tastmod = sys.argv[1], os.path.abspath(sys.argv[2])
readme_path = os.path.join(source_dir, "README.md")
readme = open(readme_path, encoding="utf-8").read()
failures = []


def fail(text):
    failures.append(text)


# The code blocks, each with its language and its lines, and the text outside them.
blocks = []
prose_lines = []
language = None
for line in readme.split("\n"):
    fence = re.match(r"^```(\w*)\s*$", line)
    if fence:
        if language is None:
            language = fence.group(1)
            blocks.append((language, []))
        else:
            language = None
    elif language is not None:
        blocks[-1][1].append(line)
    else:
        prose_lines.append(line)
prose = "\n".join(prose_lines)
if language is not None:
    fail("a code block is never closed")


# Files: link targets, and paths in the tree written as inline code or in a comment.
def is_outside(target):
    return re.match(r"^[a-z]+:", target) is not None or target.startswith("#")


def is_build_output(path):
    return re.match(r"^build[\w-]*(/|$)", path) is not None


named_files = set()
for target in re.findall(r"\]\(([^)\s]+)\)", prose):
    if not is_outside(target):
        named_files.add(target.split("#")[0])
for code in re.findall(r"`([^`\n]+)`", prose) + re.findall(r"<!--(.*?)-->", prose, re.S):
    for word in code.split():
        word = word.strip("(),;:").rstrip(".")
        if re.fullmatch(r"[\w.-]+(/[\w.-]+)+/?", word) and not is_build_output(word):
            named_files.add(word)
for path in sorted(named_files):
    if not os.path.exists(os.path.join(source_dir, path)):
        fail(f"the README names {path}, which is not in the tree")


# The help texts.
def run_help(*command):
    result = subprocess.run([tastmod, *command, "--help"], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"tastmod {' '.join(command + ('--help',))} failed: {result.stderr.strip()}")
    return result.stdout


helps = {"": run_help(), "figure": run_help("figure"), "sheet": run_help("sheet")}


def help_of(words):
    return words[0] if words and words[0] in ("figure", "sheet") else ""


def help_options(text):
    return set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", text))


def check_arguments(words, where):
    """Options and their named values against the help of the command they belong to."""
    command = help_of(words)
    text = helps[command]
    options = help_options(text)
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


# The usage block: the block whose lines begin with "tastmod".
usage = [lines for lang, lines in blocks if lang == "" and lines and lines[0].startswith("tastmod")]
if not usage:
    fail("the README shows no usage block")
for lines in usage:
    for line in lines:
        words = line.split()
        if not words or words[0] != "tastmod":
            fail(f"usage line {line!r} does not start with tastmod")
            continue
        check_arguments(words[1:], f"usage {line[:40]!r}")


# The shell blocks.
def commands_of(lines):
    """Each command of a shell block as its words, comments dropped."""
    result = []
    for line in lines:
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        result.append(shlex.split(line, comments=True))
    return result


scratch = tempfile.mkdtemp(prefix="tastmod-readme-")
for lang, lines in blocks:
    if lang != "sh":
        continue
    for words in commands_of(lines):
        program, arguments = words[0], words[1:]
        where = "command " + " ".join(words)[:60]
        if program in ("build/tastmod", "tastmod"):
            known = len(failures)
            check_arguments(arguments, where)
            runs_alone = (arguments and arguments[0] in ("figure", "sheet")) or "--headless" in arguments
            if runs_alone and len(failures) == known:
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
        else:
            fail(f"{where}: not a command of the tree")
shutil.rmtree(scratch, ignore_errors=True)


# Two commands, one to start the program and one to run the whole suite.
section = re.search(r"^## Two commands\n(.*?)(?=^## |\Z)", readme, re.S | re.M)
if not section:
    fail("the README has no section \"Two commands\"")
else:
    shown = [words for lang, lines in blocks if lang == "sh" and "\n".join(lines) in section.group(1)
             for words in commands_of(lines)]
    if shown != [["./run.sh"], ["./test.sh"]]:
        fail(f"\"Two commands\" shows {[' '.join(w) for w in shown]}, not ./run.sh and ./test.sh")

for text in failures:
    print("FAIL:", text)
if failures:
    sys.exit(1)
print(f"PASS: the README names {len(named_files)} files of the tree and its commands are true")
