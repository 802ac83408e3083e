"""The mutants each operator makes of one file, and how a mutant is written into it."""

from dataclasses import dataclass

from .analysis import Analysis
from .cxxtokens import ASSERTS, DECL_WORDS, INTEGER, KEYWORDS, tokenize


@dataclass
class Mutant:
    file: str
    line: int
    col: int
    operator: str
    edits: list  # [(start, end, replacement)], in the order of the source, not overlapping
    before: str  # the changed text, as it was
    after: str  # and as the mutant has it
    original: str = ""  # the source lines the change touches, blanks collapsed
    mutated: str = ""  # the same lines in the mutant

    @property
    def where(self):
        return "%s:%d:%d" % (self.file, self.line, self.col)

    @property
    def change(self):
        return "`%s` -> `%s`" % (self.original, self.mutated)


def apply_edits(src, edits):
    out, at = [], 0
    for start, end, text in sorted(edits):
        out.append(src[at:start])
        out.append(text)
        at = end
    out.append(src[at:])
    return "".join(out)


def collapse(text):
    return " ".join(text.split())

REL = {"<": ("<=", ">="), "<=": ("<", ">"), ">": (">=", "<="), ">=": (">", "<"),
       "==": ("!=",), "!=": ("==",)}
ARITH = {"+": "-", "-": "+", "*": "/", "/": "*", "%": "*",
         "+=": "-=", "-=": "+=", "*=": "/=", "/=": "*=", "%=": "*="}


def _constant_mutants(text):
    m = INTEGER.fullmatch(text)
    if not m:
        return []
    digits, suffix = m.group(1).replace("'", ""), m.group(2)
    low = digits.lower()
    if low.startswith("0x"):
        value, fmt = int(low, 16), lambda v: "0x%x" % v
    elif low.startswith("0b"):
        value, fmt = int(low, 2), lambda v: "0b" + format(v, "b")
    elif len(low) > 1 and low.startswith("0"):
        value, fmt = int(low, 8), lambda v: "0%o" % v
    else:
        value, fmt = int(low), str
    out = [fmt(value + 1) + suffix]
    if value > 0:
        out.append(fmt(value - 1) + suffix)
    elif "u" not in suffix.lower():
        out.append("-1" + suffix)
    return out


def find_mutants(rel_path, src):
    """Every mutant of one file, in the order of the source."""
    tokens = tokenize(src)
    a = Analysis(src, tokens)
    found = []

    def add(op, i, edits, before, after):
        tok = tokens[i]
        found.append(Mutant(rel_path, tok.line, tok.col, op, edits, before, after))

    for i, tok in enumerate(tokens):
        if i in a.skip:
            continue
        text = tok.text
        if tok.kind == "op":
            if text in REL and i not in a.angles and a.operand_end(i - 1):
                for to in REL[text]:
                    add("relational", i, [(tok.start, tok.end, to)], text, to)
            elif text in ARITH and a.operand_end(i - 1):
                if text == "*" and not a.symmetric(i):
                    continue
                if text in ("+", "+=") and (a.called_stringy(i - 1) or a.called_stringy(i + 1)):
                    continue
                add("arithmetic", i, [(tok.start, tok.end, ARITH[text])], text, ARITH[text])
            elif text == "&&" and a.operand_end(i - 1) and a.symmetric(i):
                add("logical", i, [(tok.start, tok.end, "||")], "&&", "||")
            elif text == "||" and a.operand_end(i - 1):
                add("logical", i, [(tok.start, tok.end, "&&")], "||", "&&")
        elif tok.kind == "num":
            if a.pure_specifier(i):
                continue
            for to in _constant_mutants(text):
                if to.startswith("-") and tok.start > 0 and src[tok.start - 1] in "+-":
                    to = "(" + to + ")"
                add("constant", i, [(tok.start, tok.end, to)], text, to)
        elif tok.kind == "id":
            if text in ("true", "false"):
                to = "false" if text == "true" else "true"
                add("boolean", i, [(tok.start, tok.end, to)], text, to)
            elif text in ("if", "while"):
                _negate(a, i, add)
            elif a.statement_start(i):
                _call_statement(a, i, add)

    for m in found:
        start = min(e[0] for e in m.edits)
        end = max(e[1] for e in m.edits)
        lo = src.rfind("\n", 0, start) + 1
        hi = src.find("\n", max(end - 1, start))
        hi = len(src) if hi < 0 else hi
        m.original = collapse(src[lo:hi])
        m.mutated = collapse(apply_edits(src[lo:hi], [(s - lo, e - lo, r) for s, e, r in m.edits]))
    return found


def _negate(a, i, add):
    t = a.t
    j = i + 1
    if j < len(t) and t[j].text == "constexpr":
        j += 1
    if j >= len(t) or t[j].text != "(" or j not in a.match:
        return
    close = a.match[j]
    first = j + 1
    # Past an init-statement: `if (auto x = f(); x > 0)` negates `x > 0`.
    for k in range(j + 1, close):
        if t[k].text == ";" and a.inner[k] == j:
            first = k + 1
    if first >= close:
        return
    for k in range(first, close):
        if a.inner[k] == j and t[k].text == "=":
            return  # a declaration or an assignment in the condition
    head = t[first]
    if head.text in DECL_WORDS or (head.kind == "id" and head.text not in KEYWORDS
                                   and first + 1 < close and t[first + 1].kind == "id"):
        return
    start, end = t[first].start, t[close - 1].end
    cond = a.src[start:end]
    add("negate", i, [(start, start, "!("), (end, end, ")")], collapse(cond),
        "!(" + collapse(cond) + ")")


def _call_statement(a, i, add):
    t = a.t
    k = i
    if t[k].text in ("emit", "Q_EMIT"):
        k += 1
    if k >= len(t) or t[k].kind != "id" or t[k].text in KEYWORDS or t[k].text.startswith("Q_"):
        return
    if t[k].text in ASSERTS:
        return
    k += 1
    called = False
    while k < len(t):
        u = t[k]
        if u.text in ("::", ".", "->") and k + 1 < len(t) and t[k + 1].kind == "id":
            k += 2
            called = False
        elif u.text in ("(", "[") and k in a.match:
            called = u.text == "("
            k = a.match[k] + 1
        else:
            break
    if not called or k >= len(t) or t[k].text != ";":
        return
    start, end = t[i].start, t[k - 1].end
    text = collapse(a.src[start:end])
    add("call", i, [(start, end, "")], text + ";", ";")
