"""A C++ tokenizer that knows just enough: where comments, literals and preprocessor lines are,
so that none of them is mutated, and where each token starts, for the report."""

import re
from dataclasses import dataclass

KEYWORDS = frozenset("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq emit signals slots
""".split())
VALUE_KEYWORDS = frozenset(("this", "true", "false", "nullptr"))
# Words that start a declaration: a condition that starts with one declares a variable.
DECL_WORDS = frozenset("""
auto bool char char8_t char16_t char32_t const constexpr double float int long short signed
static unsigned void volatile wchar_t
""".split())
CASTS = frozenset(("static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "template"))
# Calls whose result is a string: a + next to one of them is a concatenation, and its - would
# not compile.
STRINGY = frozenset(("QStringLiteral", "QLatin1String", "QLatin1Char", "QLatin1StringView",
                     "QString", "QChar", "QStringView", "QByteArray", "tr"))
# Assertions: their lines are left alone, since a release build compiles them out.
ASSERTS = frozenset(("Q_ASSERT", "Q_ASSERT_X", "static_assert"))

PUNCTUATORS = sorted("""
<=> <<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .* ##
""".split(), key=len, reverse=True)

_SPACE = re.compile(r"[ \t\r\f\v]+")
_IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
_RAW_OPEN = re.compile(r'(?:u8|u|U|L)?R"([^()\\ \t\n]{0,16})\(')
_QUOTE_OPEN = re.compile(r"(?:u8|u|U|L)?([\"'])")
INTEGER = re.compile(r"(?i)(0x[0-9a-f']+|0b[01']+|0[0-7']*|[1-9][0-9']*)([uUlLzZ]*)")


@dataclass
class Token:
    kind: str  # id, num, str, chr, op, pp
    text: str
    start: int
    end: int
    line: int
    col: int
    space_before: bool
    space_after: bool = False


def tokenize(src):
    """The tokens of a C++ source; comments are dropped, each preprocessor directive is one
    token of kind pp."""
    tokens = []
    i, n = 0, len(src)
    line, line_start_at = 1, 0
    at_line_start = True  # nothing but blanks since the last new line
    space = True

    def add(kind, end):
        nonlocal i
        tokens.append(Token(kind, src[i:end], i, end, line, i - line_start_at + 1, space))
        i = end

    def advance_lines(upto):
        # Keeps the line count right over a token or comment that spans lines.
        nonlocal line, line_start_at
        k = src.find("\n", i, upto)
        while k >= 0:
            line += 1
            line_start_at = k + 1
            k = src.find("\n", k + 1, upto)

    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            line_start_at = i + 1
            i += 1
            at_line_start = space = True
            continue
        m = _SPACE.match(src, i)
        if m:
            i = m.end()
            space = True
            continue
        if c == "\\" and src.startswith("\n", i + 1):  # a line continued outside a directive
            i += 1
            space = True
            continue
        if src.startswith("//", i):
            k = src.find("\n", i)
            i = n if k < 0 else k
            space = True
            continue
        if src.startswith("/*", i):
            k = src.find("*/", i + 2)
            end = n if k < 0 else k + 2
            advance_lines(end)
            i = end
            space = True
            continue
        if c == "#" and at_line_start:
            end = i
            while True:
                k = src.find("\n", end)
                if k < 0:
                    end = n
                    break
                if src[k - 1] == "\\" or src[k - 2:k] == "\\\r":
                    end = k + 1
                    continue
                end = k
                break
            start_line = line
            tok_start = i
            advance_lines(end)
            tokens.append(Token("pp", src[tok_start:end], tok_start, end, start_line,
                                tok_start - src.rfind("\n", 0, tok_start), space))
            i = end
            space = True
            continue
        at_line_start = False
        m = _RAW_OPEN.match(src, i)
        if m:
            close = ")" + m.group(1) + '"'
            k = src.find(close, m.end())
            end = n if k < 0 else k + len(close)
            start_line, start_col = line, i - line_start_at + 1
            advance_lines(end)
            tokens.append(Token("str", src[i:end], i, end, start_line, start_col, space))
            i = end
            space = False
            continue
        m = _QUOTE_OPEN.match(src, i)
        if m:
            quote = m.group(1)
            k = m.end()
            while k < n and src[k] != quote and src[k] != "\n":
                k += 2 if src[k] == "\\" else 1
            add("str" if quote == '"' else "chr", k + 1 if k < n and src[k] == quote else k)
            space = False
            continue
        m = _IDENT.match(src, i)
        if m:
            add("id", m.end())
            space = False
            continue
        m = _NUMBER.match(src, i)
        if m:
            add("num", m.end())
            space = False
            continue
        for p in PUNCTUATORS:
            if src.startswith(p, i):
                add("op", i + len(p))
                break
        else:
            add("op", i + 1)
        space = False
    for t in tokens:
        t.space_after = t.end >= n or src[t.end].isspace() or src.startswith(("//", "/*"), t.end)
    return tokens
