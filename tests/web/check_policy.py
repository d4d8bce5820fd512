# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
"""check_policy.py PAGE SITE_ZIP: the Content-Security-Policy of the one
file and of the site's page, read from the built files. It is the first
thing in the head, before anything it governs; it has exactly the sources
below, each for the use named beside it; and none is one that would let in
any script, any origin or a whole scheme of the network."""
import base64
import hashlib
import html.parser
import sys
import zipfile

# directive: the sources each page has, and what each is for
PAGE_SOURCES = {
    "default-src": ["'none'"],  # nothing that is not named below
    # the starter, which runs the page's script once the page has shown; the
    # page's script; the schedule's module, which that script runs
    "script-src": ["<the starter's hash>", "<the script's hash>", "<the module's hash>"],
    "style-src": ["<the style's hash>"],  # the one style sheet
    "img-src": ["data:"],  # the tab's icons, written into the page
    "base-uri": ["'none'"],
    "form-action": ["'none'"],  # the date's form is answered on the page
}
# What the site's page adds: its icons, manifest and worker, from its own folder.
SITE_SOURCES = {"img-src": ["'self'"], "manifest-src": ["'self'"], "worker-src": ["'self'"]}
# Sources that let in any script, or reach any origin or a network scheme.
NEVER = {"'unsafe-eval'", "'unsafe-inline'", "'unsafe-hashes'", "'strict-dynamic'", "*", "http:", "https:", "ws:",
         "wss:", "blob:", "filesystem:"}


class Head(html.parser.HTMLParser):
    """The policy, the inline script (the starter), the scripts kept as text
    by their id, the style, and the elements before the policy."""

    def __init__(self):
        super().__init__()
        self.policy = None
        self.before_policy = []
        self.texts = {"script": [], "text/plain#pageScript": [], "text/plain#core": [], "style": []}
        self.inside = None
        self.kind = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "content-security-policy":
            self.policy = attributes.get("content")
        elif self.policy is None and tag not in ("html", "head", "meta"):
            self.before_policy.append(tag)
        kind = tag
        if tag == "script" and attributes.get("type") == "text/plain":
            kind = f"text/plain#{attributes.get('id')}"
        if kind in self.texts:
            self.inside = tag
            self.texts[kind].append("")
            self.kind = kind

    def handle_endtag(self, tag):
        if self.inside == tag:
            self.inside = None

    def handle_data(self, data):
        if self.inside:
            self.texts[self.kind][-1] += data


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def problems(name, text, added):
    head = Head()
    head.feed(text)
    if head.policy is None:
        return [f"{name}: no Content-Security-Policy"]
    found = []
    if head.before_policy:
        found.append(f"{name}: {', '.join(head.before_policy)} before the policy, which does not govern them")
    counts = {kind: len(texts) for kind, texts in head.texts.items()}
    if set(counts.values()) != {1}:
        found.append(f"{name}: of each kind of script and style, not one: {counts}")
        return found
    hashes = {"<the starter's hash>": digest(head.texts["script"][0]),
              "<the script's hash>": digest(head.texts["text/plain#pageScript"][0]),
              "<the module's hash>": digest(head.texts["text/plain#core"][0]),
              "<the style's hash>": digest(head.texts["style"][0])}
    wanted = {directive: [hashes.get(source, source) for source in sources]
              for directive, sources in PAGE_SOURCES.items()}
    for directive, sources in added.items():
        wanted[directive] = sources + wanted.get(directive, [])
    policy = {}
    for part in head.policy.split(";"):
        directive, *sources = part.split()
        if directive in policy:
            found.append(f"{name}: {directive} twice, and browsers take only the first")
        policy.setdefault(directive, sources)
    for directive, sources in policy.items():
        never = NEVER.intersection(source.lower() for source in sources)
        if never:
            found.append(f"{name}: {directive} allows {', '.join(sorted(never))}")
    if policy != wanted:
        for directive in sorted(set(policy) | set(wanted)):
            if policy.get(directive) != wanted.get(directive):
                found.append(f"{name}: {directive} is {policy.get(directive)}, not {wanted.get(directive)}")
    return found


def main(page, site_zip):
    with open(page, encoding="utf-8") as file:
        found = problems(page, file.read(), {})
    with zipfile.ZipFile(site_zip) as site:
        found += problems(f"{site_zip}: velbrask/index.html", site.read("velbrask/index.html").decode(), SITE_SOURCES)
    for problem in found:
        print("FAIL", problem)
    if not found:
        print("both pages: the policy in force before all it governs, each source for its use")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
