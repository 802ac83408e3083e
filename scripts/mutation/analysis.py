"""What the operators need to know about the tokens of one file: which brackets pair, which
braces open a block of statements, which tokens are never mutated and which angle brackets
are a template's."""

from .cxxtokens import ASSERTS, CASTS, KEYWORDS, STRINGY, VALUE_KEYWORDS


class Analysis:
    """What the operators need to know about the tokens of one file."""

    def __init__(self, src, tokens):
        self.src = src
        self.t = tokens
        self.match = {}  # index of a bracket -> index of its partner
        self.inner = [None] * len(tokens)  # index of the innermost open bracket, or None
        self.code_block = set()  # indices of { that open a block of statements
        self.skip = set()  # indices of tokens never mutated
        self.angles = set()  # indices of < and > (or >>) that are template brackets
        self._brackets()
        self._skips()
        self._templates()

    def prev(self, i):
        return self.t[i - 1] if i > 0 else None

    def _brackets(self):
        stack = []
        for i, tok in enumerate(self.t):
            self.inner[i] = stack[-1] if stack else None
            if tok.kind != "op":
                continue
            if tok.text in "({[":
                if tok.text == "{" and self._opens_code(i, stack):
                    self.code_block.add(i)
                stack.append(i)
            elif tok.text in ")}]":
                if stack:
                    self.match[stack[-1]] = i
                    self.match[i] = stack.pop()

    def _opens_code(self, i, stack):
        p = self.prev(i)
        if p is None:
            return False
        if p.text in (")", "]", "else", "do", "try", "const", "override", "noexcept",
                      "mutable"):
            return True
        # The body of a lambda with a trailing return type: `[](int n) -> bool {`.
        for k in range(i - 1, max(i - 8, 0), -1):
            if self.t[k].text in (";", "{", "}", "(", ")"):
                break
            if self.t[k].text == "->" and self.t[k - 1].text == ")":
                return True
        inside_code = bool(stack) and stack[-1] in self.code_block
        if p.text in (";", "{", "}"):
            return inside_code
        if p.text == ":":
            return inside_code and self._ends_label(i - 1)
        return False

    def _ends_label(self, colon):
        # Whether the `:` at this index ends a case, default or goto label.
        k = colon - 1
        while k >= 0 and self.t[k].text not in (";", "{", "}"):
            if self.t[k].text == "?":
                return False
            k -= 1
        first = self.t[k + 1] if k + 1 < colon else None
        if first is None:
            return False
        if first.text in ("case", "default", "public", "private", "protected"):
            return True
        return k + 2 == colon and first.kind == "id" and first.text not in KEYWORDS

    def _skips(self):
        assert_lines = set()
        for i, tok in enumerate(self.t):
            if tok.kind == "pp":
                self.skip.add(i)
            elif tok.kind == "id" and tok.text == "operator" and i + 1 < len(self.t):
                self.skip.add(i + 1)
            elif tok.kind == "id" and tok.text in ASSERTS:
                j = i + 1
                close = self.match.get(j) if j < len(self.t) and self.t[j].text == "(" else None
                last = close if close is not None else i
                self.skip.update(range(i, last + 1))
                assert_lines.update(range(tok.line, self.t[last].line + 1))
        for i, tok in enumerate(self.t):
            if tok.line in assert_lines:
                self.skip.add(i)

    def _templates(self):
        allowed = ("::", ",", "*", "&", "...", "+", "-", "/", "%")
        for i, tok in enumerate(self.t):
            if tok.text != "<" or i == 0:
                continue
            p = self.t[i - 1]
            if p.kind != "id" or (p.text in KEYWORDS and p.text not in CASTS):
                continue
            depth, paren = 1, 0
            for j in range(i + 1, len(self.t)):
                u = self.t[j]
                if u.kind in ("id", "num"):
                    continue
                if u.text in ("(", "["):
                    paren += 1
                elif u.text in (")", "]"):
                    paren -= 1
                    if paren < 0:
                        break
                elif u.text == "<":
                    depth += 1
                elif u.text in (">", ">>"):
                    depth -= 1 if u.text == ">" else 2
                    if depth <= 0:
                        self.angles.update((i, j))
                        break
                elif u.text not in allowed:
                    break

    def operand_end(self, i):
        """Whether token i ends an operand, so an operator after it is binary."""
        if i < 0:
            return False
        tok = self.t[i]
        if tok.kind in ("num", "str", "chr"):
            return True
        if tok.kind == "id":
            return tok.text not in KEYWORDS or tok.text in VALUE_KEYWORDS
        return tok.text in (")", "]")

    def pure_specifier(self, i):
        """Whether token i is the 0 of `virtual void f() = 0;`."""
        t = self.t
        return (t[i].text == "0" and 2 <= i < len(t) - 1 and t[i - 1].text == "="
                and t[i + 1].text == ";"
                and t[i - 2].text in (")", "const", "override", "noexcept", "final"))

    def symmetric(self, i):
        # `a * b` and `a*b` multiply; `Type *name` and `Type* name` declare a pointer.
        tok = self.t[i]
        return tok.space_before == tok.space_after

    def called_stringy(self, i):
        """Whether token i is a string, or a call that makes one, or closes such a call."""
        if i < 0 or i >= len(self.t):
            return False
        tok = self.t[i]
        if tok.kind in ("str", "chr"):
            return True
        if tok.kind == "id":
            return tok.text in STRINGY
        if tok.text == ")" and i in self.match:
            opener = self.match[i]
            return opener > 0 and self.t[opener - 1].text in STRINGY
        return False

    def statement_start(self, i):
        """Whether token i starts a statement in a block of code."""
        inner = self.inner[i]
        if inner is None or inner not in self.code_block:
            return False
        p = self.prev(i)
        if p.text in (";", "{", "}", "else", "do"):
            return True
        if p.text == ":":
            return self._ends_label(i - 1)
        if p.text == ")" and (i - 1) in self.match:
            opener = self.match[i - 1]
            head = self.prev(opener)
            if head is not None and head.text == "constexpr":
                head = self.prev(opener - 1)
            return head is not None and head.text in ("if", "while", "for")
        return False
