#!/usr/bin/env python3
"""Writes the manual page vantle.1.gz from the binary's own --help and
--version, so the page and the help never say two things.

vantle-manpage.py <vantle binary> <summary> <date YYYY-MM-DD> <output .1.gz>

The help's layout is what CommandLine::usage prints: a "Usage:" line, a
paragraph of description, an "Options:" block whose entries start at two
spaces (continuations at more), and closing paragraphs.
"""
import gzip
import re
import subprocess
import sys


def roff(text):
    # Backslashes first; a leading dot or quote would be read as a request.
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text)


def run(binary, flag):
    done = subprocess.run([binary, flag], capture_output=True, text=True, timeout=30, check=True)
    return done.stdout


def main():
    binary, summary, date, output = sys.argv[1:5]
    lines = run(binary, "--help").splitlines()
    version = run(binary, "--version").strip().split()[-1]
    if not lines or not lines[0].startswith("Usage: "):
        sys.exit("vantle-manpage: the help does not start with a usage line")
    usage = lines[0][len("Usage: "):].split(None, 1)
    page = [
        '.TH VANTLE 1 "%s" "Vantle %s" "User Commands"' % (date, version),
        ".SH NAME",
        "vantle \\- %s" % roff(summary),
        ".SH SYNOPSIS",
        ".B vantle",
    ]
    if len(usage) > 1:
        page.append(roff(usage[1]))
    section = "DESCRIPTION"
    page.append(".SH DESCRIPTION")
    paragraph = []
    option = None

    def flush():
        if paragraph:
            page.append(roff(" ".join(paragraph)))
            paragraph.clear()

    for line in lines[1:]:
        if line.rstrip() == "Options:":
            flush()
            section = "OPTIONS"
            page.append(".SH OPTIONS")
            continue
        if not line.strip():
            flush()
            option = None
            if section == "DESCRIPTION" and page[-1] != ".SH DESCRIPTION":
                page.append(".PP")
            continue
        entry = re.match(r"^  (\S.*?)(?:\s{2,}(\S.*))?$", line)
        if section == "OPTIONS" and entry and not line.startswith("   "):
            flush()
            names, text = entry.group(1), entry.group(2) or ""
            page.append(".TP")
            page.append("\\fB%s\\fR" % roff(names))
            paragraph.append(text)
            option = names
            continue
        if section == "OPTIONS" and option is None:
            # A closing paragraph after the options' block.
            if page[-1] != ".PP":
                page.append(".PP")
        paragraph.append(line.strip())
    flush()
    # A paragraph break that opens no paragraph.
    page = [line for index, line in enumerate(page)
            if not (line == ".PP" and (index + 1 == len(page) or page[index + 1].startswith(".SH")))]
    text = ("\n".join(page) + "\n").encode("utf-8")
    # mtime 0: the same page for the same binary, whatever the build time.
    with open(output, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as out:
        out.write(text)


if __name__ == "__main__":
    main()
