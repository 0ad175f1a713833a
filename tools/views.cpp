// views: writes every rendering of the API from the headers, which state it once.
//   views SOURCE OUT            reads SOURCE/src/stack1.h and SOURCE/src/stack1.hpp, and the
//                               hand-written parts of SOURCE's views, and writes the views under
//                               OUT (OUT may be SOURCE: `cmake --build BUILD --target views`)
//   views --check SOURCE OUT [BUILD]
//                               the same, then compares each view under OUT with SOURCE's and
//                               names the file and the first line that differs, and the command
//                               that rewrites them (in the build tree BUILD)
// The views: the README's API table, the section 3 pages' NAME, SYNOPSIS and contracts, stack1(3)'s
// overview, functions, macros and constants, the class page, and the lists of functions that the
// fuzz harness and the proof gate read. Each generated part of a page or of the README stands
// between a line `views: BLOCK` and a line `views: end` in a comment; the rest is kept as it is.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char *const mend = "cmake --build BUILD --target views";

struct Function {
    std::string name;
    std::string declaration;          // as a page shows it: no STACK1_ macros, no semicolon
    std::vector<std::string> params;  // the parameters' names
    std::vector<std::string> sentences;
    bool silent = false;     // defined inline (STACK1_INLINABLE)
    bool nodiscard = false;  // STACK1_NODISCARD
};

struct Macro {
    std::string name;
    std::string value;
};

struct Header {
    std::vector<Function> functions;
    std::vector<Macro> messages;
    std::string messages_comment;
    std::string capacity;
    std::string capacity_comment;
    std::map<std::string, std::string> macro_comments;  // by the macro each comment is on
    std::string file_comment;                           // the header's first: what it is
};

[[noreturn]] void fail(const std::string &what) {
    (void)std::fprintf(stderr, "views: %s\n", what.c_str());
    std::exit(2);
}

std::string read_file(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string squeezed(const std::string &text) {
    std::string out;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out += space ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

bool starts_with(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// A comment's sentences: each ends with a full stop before a space and a letter, or at the end.
std::vector<std::string> sentences_of(const std::string &text) {
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool end =
            text[i] == '.' &&
            (i + 1 == text.size() || (text[i + 1] == ' ' && i + 2 < text.size() &&
                                      std::isalpha(static_cast<unsigned char>(text[i + 2])) != 0));
        if (end) {
            out.push_back(squeezed(current));
            current.clear();
        }
    }
    if (!squeezed(current).empty()) {
        out.push_back(squeezed(current));
    }
    return out;
}

// The text of a /* */ comment, its lines joined by spaces.
std::string c_comment_text(const std::vector<std::string> &lines) {
    std::string text;
    for (std::string line : lines) {
        line = std::regex_replace(line, std::regex(R"(^\s*/?\*+ ?)"), "");
        line = std::regex_replace(line, std::regex(R"(\s*\*/\s*$)"), "");
        text += line + " ";
    }
    return squeezed(text);
}

// ---- The C header. Its interface ends where the definitions begin (a comment "/* ---- ").
Header read_header(const fs::path &path) {
    Header header;
    const std::vector<std::string> lines = split_lines(read_file(path));
    const std::regex declaration(R"(^((?:STACK1_[A-Z_]+ )+)(.+[ *])([a-z_0-9]+)\((.*)\);$)");
    const std::regex message(R"re(^#define (STACK1_MESSAGE_[A-Z_]+) "(.*)"$)re");
    const std::regex capacity(R"(^enum \{ STACK_CAPACITY = ([0-9]+) \};$)");
    std::string comment;            // the comment that ends on the line before, if any
    std::vector<std::string> open;  // the lines of a comment being read
    bool in_comment = false;
    for (const std::string &line : lines) {
        if (starts_with(line, "/* ---- ")) {
            break;
        }
        if (!in_comment && starts_with(line, "/*")) {
            in_comment = true;
            open.clear();
        }
        if (in_comment) {
            open.push_back(line);
            if (line.find("*/") != std::string::npos) {
                in_comment = false;
                comment = c_comment_text(open);
                header.file_comment = header.file_comment.empty() ? comment : header.file_comment;
            }
            continue;
        }
        std::smatch m;
        if (std::regex_match(line, m, declaration)) {
            Function f;
            f.name = m[3];
            f.silent = m[1].str().find("STACK1_INLINABLE") != std::string::npos;
            f.nodiscard = m[1].str().find("STACK1_NODISCARD") != std::string::npos;
            f.declaration = m[2].str() + f.name + "(" + m[4].str() + ")";
            if (m[4] != "void") {
                std::stringstream params(m[4]);
                for (std::string param; std::getline(params, param, ',');) {
                    std::smatch name;
                    std::regex_search(param, name, std::regex(R"(([a-z_0-9]+)\s*$)"));
                    f.params.push_back(name[1]);
                }
            }
            if (comment.empty()) {
                fail(path.string() + ": " + f.name + " has no comment right above it");
            }
            f.sentences = sentences_of(comment);
            header.functions.push_back(f);
        } else if (std::regex_match(line, m, message)) {
            header.messages.push_back({m[1], m[2]});
            if (header.messages_comment.empty()) {
                header.messages_comment = comment;
            }
        } else if (std::regex_match(line, m, capacity)) {
            header.capacity = m[1];
            header.capacity_comment = comment;
        }
        // A comment above a block of preprocessor lines is the comment of the first macro that
        // the block defines: STACK1_INLINABLE's says what STACK1_INLINE does.
        std::smatch defined;
        if (std::regex_search(line, defined, std::regex(R"(^#define (STACK1_[A-Z_]+))")) &&
            header.macro_comments.count(defined[1]) == 0 && !comment.empty()) {
            header.macro_comments[defined[1]] = comment;
        }
        if (!starts_with(line, "#") || starts_with(line, "#include")) {
            comment.clear();
        }
    }
    if (header.functions.empty() || header.messages.empty() || header.capacity.empty()) {
        fail(path.string() + ": found no functions, messages or capacity");
    }
    return header;
}

// ---- Rendering a sentence of the header: names of the API in code, messages with their text.
struct Names {
    std::set<std::string> code;  // functions, macros and constants
    std::map<std::string, std::string> messages;
};

Names names_of(const Header &header) {
    Names names;
    for (const Function &f : header.functions) {
        names.code.insert(f.name);
    }
    for (const Macro &m : header.messages) {
        names.code.insert(m.name);
        names.messages[m.name] = m.value;
    }
    names.code.insert("STACK_CAPACITY");
    return names;
}

enum class Kind { plain, code, param };

// The sentence as pieces: words of the API (with a call's arguments), parameters, and the rest.
std::vector<std::pair<Kind, std::string>> pieces(const std::string &text, const Names &names,
                                                 const std::vector<std::string> &params) {
    std::vector<std::pair<Kind, std::string>> out;
    const std::regex word(R"([A-Za-z_][A-Za-z_0-9]*)");
    // A parameter's name after an article or an adjective is a plain word: "the top value".
    const std::regex article(R"((^|[^A-Za-z_])(the|a|top|every|stored) $)");
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string w = it->str();
        const auto at = static_cast<std::size_t>(it->position());
        if (at < done) {
            continue;
        }
        Kind kind = Kind::plain;
        if (names.code.count(w) != 0 || starts_with(w, "STACK1_")) {
            kind = Kind::code;
        } else if (!std::regex_search(text.substr(0, at), article)) {
            if (std::find(params.begin(), params.end(), w) != params.end()) {
                kind = Kind::param;
            }
        }
        if (kind == Kind::plain) {
            continue;
        }
        // A pointer's target and a call's arguments go with the name: *value, stack_size(s).
        std::size_t from = at;
        std::size_t to = at + w.size();
        if (kind == Kind::param && from > 0 && text[from - 1] == '*') {
            --from;
        }
        std::smatch call;
        const std::string after = text.substr(to);
        if (kind == Kind::code && std::regex_search(after, call, std::regex(R"(^\([^()]*\))"))) {
            to += static_cast<std::size_t>(call.length());
        }
        out.emplace_back(Kind::plain, text.substr(done, from - done));
        out.emplace_back(kind, text.substr(from, to - from));
        done = to;
        if (kind == Kind::code && names.messages.count(w) != 0) {
            out.emplace_back(Kind::plain, " (\"" + names.messages.at(w) + "\")");
        }
    }
    out.emplace_back(Kind::plain, text.substr(done));
    return out;
}

std::string markdown(const std::string &text, const Names &names,
                     const std::vector<std::string> &params) {
    std::string out;
    for (const auto &[kind, piece] : pieces(text, names, params)) {
        out += kind == Kind::plain ? std::regex_replace(piece, std::regex(R"(\|)"), "\\|")
                                   : "`" + piece + "`";
    }
    return out;
}

std::string roff_escaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

std::string roff_line(const std::string &line) {
    return (starts_with(line, ".") || starts_with(line, "'")) ? "\\&" + line : line;
}

std::string roff(const std::string &text, const Names &names,
                 const std::vector<std::string> &params) {
    std::string out;
    for (const auto &[kind, piece] : pieces(text, names, params)) {
        const std::string escaped = roff_escaped(piece);
        out += kind == Kind::plain ? escaped
                                   : (kind == Kind::code ? "\\fB" : "\\fI") + escaped + "\\fP";
    }
    return roff_line(out);
}

// A function's summary, for NAME and for lists: its first clause, as a phrase.
std::string summary(const Function &f) {
    std::string first = f.sentences.front();
    first.resize(std::min(first.size(), first.find_first_of(";:")));
    if (first.back() == '.') {
        first.pop_back();
    }
    first[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(first[0])));
    return first;
}

// A declaration as a SYNOPSIS line: the types bold, the parameters' names italic.
std::string roff_declaration(const Function &f) {
    std::vector<std::string> words;
    std::string bold;
    std::string rest = f.declaration + ";";
    for (const std::string &p : f.params) {
        const std::regex name("([^a-z_0-9])" + p + "([,)])");
        std::smatch m;
        std::regex_search(rest, m, name);
        bold += rest.substr(0, static_cast<std::size_t>(m.position()) + 1);
        words.push_back(bold);
        words.push_back(p);
        bold.clear();
        rest = rest.substr(static_cast<std::size_t>(m.position()) + 1 + p.size());
    }
    words.push_back(rest);
    std::string line = f.params.empty() ? ".B" : ".BI";
    for (const std::string &w : words) {
        line += w.find(' ') == std::string::npos ? " " + w : " \"" + w + "\"";
    }
    return line;
}

// ---- Blocks: a generated part stands between a comment line `views: NAME` and `views: end`.
using Blocks = std::map<std::string, std::string>;

std::string fill(const std::string &file, const std::string &text, const std::string &comment,
                 const Blocks &blocks) {
    std::string out;
    std::set<std::string> seen;
    const std::string begin = comment + "views: ";
    const std::string end = comment + "views: end";
    bool skipping = false;
    for (const std::string &line : split_lines(text)) {
        if (skipping) {
            if (starts_with(line, end)) {
                out += line + "\n";
                skipping = false;
            }
            continue;
        }
        out += line + "\n";
        if (starts_with(line, begin) && !starts_with(line, end)) {
            std::string name = line.substr(begin.size());
            name.resize(std::min(name.size(), name.find(' ')));
            const auto found = blocks.find(name);
            if (found == blocks.end()) {
                fail(std::string(file).append(": no generated block is named ").append(name));
            }
            out += found->second;
            seen.insert(name);
            skipping = true;
        }
    }
    if (skipping) {
        fail(file + ": a block has no line " + end);
    }
    for (const auto &block : blocks) {
        if (seen.count(block.first) == 0) {
            fail(std::string(file)
                     .append(": no block ")
                     .append(begin)
                     .append(block.first)
                     .append(" (the generated part goes there)"));
        }
    }
    return out;
}

std::string roff_marker(const std::string &name) {
    return std::string(".\\\" views: ") + name + " (generated from the headers: " + mend + ")\n";
}

// ---- The section 3 pages of the functions. A page named for one function is the page of every
// function whose own page is a `.so` link to it, in the header's order after its own.
struct Page {
    std::string file;
    std::vector<const Function *> functions;
};

std::vector<Page> function_pages(const Header &header, const fs::path &man3,
                                 std::map<std::string, std::string> &link) {
    std::vector<Page> pages;
    for (const Function &f : header.functions) {
        const fs::path page = man3 / (f.name + ".3");
        if (fs::exists(page)) {
            std::smatch m;
            const std::string text = read_file(page);
            if (std::regex_search(text, m, std::regex(R"(^\.so man3/([a-z_0-9]+)\.3\n)"))) {
                link[f.name] = m[1];
            }
        }
    }
    for (const Function &f : header.functions) {
        if (link.count(f.name) == 0) {
            pages.push_back({f.name + ".3", {&f}});
        }
    }
    for (Page &page : pages) {
        for (const Function &f : header.functions) {
            if (link.count(f.name) != 0 && link[f.name] + ".3" == page.file) {
                page.functions.push_back(&f);
            }
        }
    }
    for (const auto &[function, target] : link) {
        const std::string file = target + ".3";
        if (std::none_of(pages.begin(), pages.end(),
                         [&file](const Page &p) { return p.file == file; })) {
            fail(std::string("docs/man3/")
                     .append(function)
                     .append(".3 links to ")
                     .append(file)
                     .append(", which is no function's own page"));
        }
    }
    return pages;
}

std::string skeleton(const Function &f) {
    std::string upper;
    for (const char c : f.name) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return ".TH " + upper +
           " 3 2027-01-01 \"stack1 @PROJECT_VERSION@\" \"Library Functions Manual\"\n"
           ".SH NAME\n" +
           roff_marker("name") +
           ".\\\" views: end\n"
           ".SH SYNOPSIS\n" +
           roff_marker("synopsis") +
           ".\\\" views: end\n"
           ".SH DESCRIPTION\n" +
           roff_marker("contract") +
           ".\\\" views: end\n"
           ".SH SEE ALSO\n.BR stack1 (3)\n";
}

Blocks page_blocks(const Page &page, const Names &names) {
    Blocks blocks;
    std::string name;
    std::string synopsis = ".nf\n.B #include <stack1.h>\n.PP\n";
    std::string contract;
    for (const Function *f : page.functions) {
        name += (name.empty() ? "" : ".br\n") +
                roff_line(f->name + " \\- " + roff_escaped(summary(*f))) + "\n";
        synopsis += roff_declaration(*f) + "\n";
        contract += ".TP\n.BR " + f->name + " ()\n";
        for (const std::string &s : f->sentences) {
            contract += roff(s, names, f->params) + "\n";
        }
        if (f->silent) {
            contract +=
                "It is silent: \\fBSTACK1_INLINE\\fP makes it inline (see "
                "\\fBstack1\\fP(3)).\n";
        }
        if (f->nodiscard) {
            contract += "Its result is \\fBSTACK1_NODISCARD\\fP (see \\fBstack1\\fP(3)).\n";
        }
    }
    blocks["name"] = name;
    blocks["synopsis"] = synopsis + ".fi\n";
    blocks["contract"] = contract;
    return blocks;
}

// ---- stack1(3): the functions, the silent ones, and the constants.
Blocks overview_blocks(const Header &header, const Names &names) {
    std::string functions;
    std::string silent;
    std::vector<const Function *> inline_ones;
    for (const Function &f : header.functions) {
        functions += ".TP\n.BR " + f.name + " (3)\n" + roff(summary(f), names, {}) + ".\n";
        if (f.silent) {
            inline_ones.push_back(&f);
        }
    }
    for (std::size_t i = 0; i < inline_ones.size(); ++i) {
        const std::size_t left = inline_ones.size() - i;
        const std::string &n = inline_ones[i]->name;
        silent += left == 1 ? ".BR " + n + " .\n"
                            : (left == 2 ? ".B " + n + "\nand\n" : ".BR " + n + " ,\n");
    }
    const auto comment_of = [&](const char *macro) {
        const auto found = header.macro_comments.find(macro);
        if (found == header.macro_comments.end()) {
            fail(std::string("src/stack1.h: no comment above the definition of ") + macro);
        }
        std::string text;
        for (const std::string &s : sentences_of(found->second)) {
            text += roff(s, names, {}) + "\n";
        }
        return text;
    };
    const std::string macros = ".TP\n.B STACK1_INLINE\n" + comment_of("STACK1_INLINABLE") +
                               "The silent functions:\n" + silent + ".TP\n.B STACK1_NODISCARD\n" +
                               comment_of("STACK1_NODISCARD");
    std::string constants = ".TP\n.B STACK_CAPACITY\n" + header.capacity + ".\n" +
                            roff(header.capacity_comment, names, {}) + "\n";
    for (const Macro &m : header.messages) {
        constants += ".TP\n.B " + m.name + "\n\"" + roff_escaped(m.value) + "\"\n";
    }
    constants += ".PP\n" + roff(header.messages_comment, names, {}) + "\n";
    std::string overview;
    for (const std::string &s : sentences_of(header.file_comment)) {
        overview += roff(s, names, {}) + "\n";
    }
    return {{"overview", overview},
            {"functions", functions},
            {"macros", macros},
            {"constants", constants}};
}

// ---- The README's table of functions.
std::string readme_table(const Header &header, const Names &names) {
    std::string table = "| Function | Does | Requires | Fails |\n|---|---|---|---|\n";
    for (const Function &f : header.functions) {
        std::string does;
        std::string requires_;
        std::string fails;
        for (const std::string &s : f.sentences) {
            if (starts_with(s, "Requires: ")) {
                requires_ += (requires_.empty() ? "" : " ") + s.substr(10);
            } else if (starts_with(s, "When ")) {
                fails += (fails.empty() ? "" : " ") + s;
            } else {
                does += (does.empty() ? "" : " ") + s;
            }
        }
        const auto cell = [&](const std::string &text, const char *none) {
            return text.empty() ? std::string(none) : markdown(text, names, f.params);
        };
        table += "| `" + f.declaration + "` | " + cell(does, "") + " | " +
                 cell(requires_, "nothing") + " | " + cell(fails, "cannot fail") + " |\n";
    }
    return table;
}

// ---- The C++ header: its public declarations, each with the comment right above it.
struct Member {
    int depth = 0;            // classes it is nested in
    std::string declaration;  // empty for a comment that stands alone
    std::string comment;
    std::string scope;   // the enclosing class, qualified
    bool opens = false;  // a class
};

std::vector<Member> read_cxx(const fs::path &path, std::string &file_comment) {
    const std::vector<std::string> lines = split_lines(read_file(path));
    std::vector<Member> members;
    struct Scope {
        std::string name;
        bool is_public;
    };
    std::vector<Scope> scopes{{"stack1", true}};
    std::string comment;
    std::size_t i = 0;
    for (; i < lines.size() && starts_with(lines[i], "//"); ++i) {
        file_comment += lines[i].substr(2) + " ";
    }
    file_comment = squeezed(file_comment);
    while (i < lines.size() && lines[i] != "namespace stack1 {") {
        ++i;
    }
    const auto visible = [&] {
        return std::all_of(scopes.begin(), scopes.end(),
                           [](const Scope &s) { return s.is_public; });
    };
    const auto scope_name = [&] {
        std::string name;
        for (const Scope &s : scopes) {
            name += (name.empty() ? "" : "::") + s.name;
        }
        return name;
    };
    for (++i; i < lines.size(); ++i) {
        std::string line = squeezed(lines[i]);
        if (starts_with(line, "} // namespace stack1")) {
            break;
        }
        if (line.empty()) {
            if (!comment.empty() && visible()) {
                members.push_back({static_cast<int>(scopes.size()) - 1, "", squeezed(comment),
                                   scope_name(), false});
            }
            comment.clear();
            continue;
        }
        if (starts_with(line, "//")) {
            comment += line.substr(2) + " ";
            continue;
        }
        if (starts_with(line, "#")) {
            continue;
        }
        std::smatch m;
        if (line == "public:" || line == "private:" || line == "protected:") {
            scopes.back().is_public = line == "public:";
            comment.clear();
            continue;
        }
        if (std::regex_match(line, m, std::regex(R"((class|struct) ([A-Za-z_0-9]+)[^;{]*\{)"))) {
            if (visible()) {
                members.push_back({static_cast<int>(scopes.size()) - 1,
                                   line.substr(0, line.size() - 2), squeezed(comment), scope_name(),
                                   true});
            }
            scopes.push_back({m[2], m[1] == "struct"});
            comment.clear();
            continue;
        }
        if (line == "};") {
            scopes.pop_back();
            comment.clear();
            continue;
        }
        // A declaration: up to its semicolon, or up to its body, which is skipped.
        std::string text;
        int parens = 0;
        bool body = false;
        for (;; ++i) {
            std::string part = lines[i];
            const std::size_t slashes = part.find("//");
            part = slashes == std::string::npos ? part : part.substr(0, slashes);
            std::size_t k = 0;
            for (; k < part.size(); ++k) {
                const char c = part[k];
                parens += c == '(' ? 1 : (c == ')' ? -1 : 0);
                if (parens == 0 && (c == ';' || c == '{')) {
                    body = c == '{';
                    break;
                }
            }
            text += part.substr(0, k) + " ";
            if (k < part.size()) {
                part = part.substr(k);
                break;
            }
        }
        if (body) {  // skip to the brace that closes the body
            int braces = 0;
            for (bool first = true;; ++i, first = false) {
                std::string part = lines[i];
                if (first) {
                    part = part.substr(part.find('{'));
                }
                braces += static_cast<int>(std::count(part.begin(), part.end(), '{')) -
                          static_cast<int>(std::count(part.begin(), part.end(), '}'));
                if (braces == 0) {
                    break;
                }
            }
        }
        text = squeezed(text);
        // A constructor's member initializers are its body's business.
        int depth = 0;
        for (std::size_t k = 0; k < text.size(); ++k) {
            depth += text[k] == '(' ? 1 : (text[k] == ')' ? -1 : 0);
            if (depth == 0 && text[k] == ':' && k > 0 && text[k - 1] == ' ' &&
                k + 1 < text.size() && text[k + 1] == ' ') {
                text = squeezed(text.substr(0, k));
                break;
            }
        }
        text = std::regex_replace(text, std::regex(R"(\( )"), "(");
        // A member defined after its class, as X::name(...), was shown where it is declared.
        const bool out_of_class =
            scopes.size() == 1 &&
            std::regex_search(text, std::regex(R"([A-Za-z_0-9]::~?[A-Za-z_0-9]+\()"));
        if (visible() && !out_of_class) {
            members.push_back({static_cast<int>(scopes.size()) - 1, text + ";", squeezed(comment),
                               scope_name(), false});
        }
        comment.clear();
    }
    return members;
}

Blocks class_blocks(const std::vector<Member> &members, const std::string &file_comment,
                    const Names &names) {
    std::string synopsis = ".nf\n.B #include <stack1.hpp>\n.PP\n.ft B\nnamespace stack1 {\n";
    std::vector<int> open;
    const auto close_to = [&](int depth) {
        while (!open.empty() && open.back() >= depth) {
            synopsis += std::string(static_cast<std::size_t>(open.back() - 1) * 4, ' ') + "};\n";
            open.pop_back();
        }
    };
    std::string members_text;
    for (const std::string &s : sentences_of(file_comment)) {
        members_text += roff(s, names, {}) + "\n";
    }
    std::string scope;
    for (const Member &m : members) {
        if (m.declaration.empty() && m.comment.empty()) {
            continue;
        }
        close_to(m.depth + 1);
        if (!m.declaration.empty()) {
            synopsis +=
                std::string(static_cast<std::size_t>(m.depth) * 4, ' ') +
                roff_escaped(m.declaration) +
                (m.opens ? " {\n" + std::string(static_cast<std::size_t>(m.depth) * 4, ' ') +
                               "  public:"
                         : "") +
                "\n";
        }
        if (m.opens) {
            open.push_back(m.depth + 1);
        }
        if (m.scope != scope) {
            members_text += ".SS " + m.scope + "\n";
            scope = m.scope;
        }
        if (m.comment.empty()) {
            continue;
        }
        if (m.declaration.empty()) {
            members_text += ".PP\n";
        } else {
            members_text += ".TP\n\\fB" + roff_escaped(m.declaration) + "\\fP\n";
        }
        for (const std::string &s : sentences_of(m.comment)) {
            members_text += roff(s, names, {}) + "\n";
        }
    }
    close_to(0);
    synopsis += "}\n.ft R\n.fi\n";
    return {{"synopsis", synopsis}, {"members", members_text}};
}

// ---- The lists of functions.
std::string list_lines(const std::vector<std::string> &names, const std::string &before,
                       const std::string &after) {
    std::string out;
    for (const std::string &n : names) {
        out.append(before).append(n).append(after).append("\n");
    }
    return out;
}

const char *const generated =
    "Generated from src/stack1.h by tools/views ("
    "cmake --build BUILD --target views); do not edit.";

std::map<std::string, std::string> lists(const Header &header) {
    std::vector<std::string> all;
    std::vector<std::string> silent;
    for (const Function &f : header.functions) {
        all.push_back(f.name);
        if (f.silent) {
            silent.push_back(f.name);
        }
    }
    const std::string purpose =
        "Every function the header declares, in its order, and those of "
        "them defined inline.";
    std::string cmake = std::string("# ") + generated + "\n# " + purpose +
                        "\nset(STACK1_FUNCTIONS\n" + list_lines(all, "    ", "");
    cmake.pop_back();
    cmake += ")\nset(STACK1_SILENT_FUNCTIONS\n" + list_lines(silent, "    ", "");
    cmake.pop_back();
    cmake += ")\n";
    const std::string header_list = std::string("// ") + generated + "\n// " + purpose +
                                    "\n#pragma once\n\nnamespace stack1_functions {\n"
                                    "// clang-format off\n"
                                    "inline constexpr const char *all[] = {\n" +
                                    list_lines(all, "    \"", "\",") +
                                    "};\ninline constexpr const char *silent[] = {\n" +
                                    list_lines(silent, "    \"", "\",") +
                                    "};\n// clang-format on\n}  // namespace stack1_functions\n";
    const std::string proof = std::string(
                                  "# shellcheck shell=bash disable=SC2034  # read by the proof "
                                  "gate, which sources it\n# ") +
                              generated +
                              "\n# The functions that the header defines inline, in its order: "
                              "the proof gate proves each.\nproof_header_functions=(\n" +
                              list_lines(silent, "    ", "") + ")\n";
    return {{"fuzz/functions.cmake", cmake},
            {"fuzz/functions.h", header_list},
            {".ci/gates/proof/functions.sh", proof}};
}

// ---- Every view, by its path under the tree.
std::map<std::string, std::string> views(const fs::path &source) {
    const Header header = read_header(source / "src/stack1.h");
    const Names names = names_of(header);
    std::map<std::string, std::string> out = lists(header);
    const fs::path man3 = source / "docs/man3";
    std::map<std::string, std::string> link;  // function -> the page it is on, by a .so link
    for (const Page &page : function_pages(header, man3, link)) {
        const fs::path path = man3 / page.file;
        const std::string text = fs::exists(path) ? read_file(path) : skeleton(*page.functions[0]);
        const std::string file = "docs/man3/" + page.file;
        out[file] = fill(file, text, ".\\\" ", page_blocks(page, names));
    }
    for (const auto &[function, target] : link) {
        out["docs/man3/" + function + ".3"] = ".so man3/" + target + ".3\n";
    }
    out["docs/man3/stack1.3"] = fill("docs/man3/stack1.3", read_file(man3 / "stack1.3"), ".\\\" ",
                                     overview_blocks(header, names));
    std::string file_comment;
    const std::vector<Member> members = read_cxx(source / "src/stack1.hpp", file_comment);
    out["docs/man3/stack1.hpp.3"] = fill("docs/man3/stack1.hpp.3", read_file(man3 / "stack1.hpp.3"),
                                         ".\\\" ", class_blocks(members, file_comment, names));
    out["README.md"] = fill("README.md", read_file(source / "README.md"), "<!-- ",
                            {{"api", readme_table(header, names)}});
    return out;
}

void write_file(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) {
        fail("cannot write " + path.string());
    }
}

// The first line where the tree's copy differs from the generated one; 0 when they agree.
std::size_t first_difference(const std::vector<std::string> &tree,
                             const std::vector<std::string> &made) {
    for (std::size_t n = 0; n < tree.size() || n < made.size(); ++n) {
        if (n >= tree.size() || n >= made.size() || tree[n] != made[n]) {
            return n + 1;
        }
    }
    return 0;
}

int run(int argc, char **argv) {
    const bool check = (argc == 4 || argc == 5) && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        (void)std::fprintf(stderr, "usage: views SOURCE OUT | views --check SOURCE OUT [BUILD]\n");
        return 2;
    }
    const fs::path source = argv[check ? 2 : 1];
    const fs::path out = argv[check ? 3 : 2];
    const std::map<std::string, std::string> made = views(source);
    int stale = 0;
    for (const auto &[file, text] : made) {
        write_file(out / file, text);
        if (!check) {
            continue;
        }
        const fs::path tree = source / file;
        const std::vector<std::string> theirs =
            fs::exists(tree) ? split_lines(read_file(tree)) : std::vector<std::string>{};
        const std::vector<std::string> ours = split_lines(text);
        const std::size_t line = first_difference(theirs, ours);
        if (line == 0) {
            continue;
        }
        ++stale;
        const auto shown = [line](const std::vector<std::string> &lines) {
            return line <= lines.size() ? "    " + lines[line - 1] : std::string("    (no line)");
        };
        (void)std::fprintf(stderr,
                           "%s:%zu: not what the headers give\n  the tree has:\n%s\n"
                           "  the headers give:\n%s\n",
                           file.c_str(), line, shown(theirs).c_str(), shown(ours).c_str());
    }
    // A page that no view is: a function's page that the header no longer declares.
    for (const fs::directory_entry &entry : fs::directory_iterator(source / "docs/man3")) {
        const std::string file = "docs/man3/" + entry.path().filename().string();
        if (check && made.count(file) == 0) {
            ++stale;
            (void)std::fprintf(stderr, "%s:1: the page of no function that the header declares\n",
                               file.c_str());
        }
    }
    if (stale != 0) {
        const std::string build = argc == 5 ? argv[4] : "BUILD";
        (void)std::fprintf(
            stderr, "%d view(s) out of date; rewrite them with: cmake --build %s --target views\n",
            stale, build.c_str());
        return 1;
    }
    (void)std::printf("%zu views %s\n", made.size(),
                      check ? "are what the headers give" : "written");
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {  // a file system or regular expression failure
        (void)std::fprintf(stderr, "views: %s\n", error.what());
        return 2;
    }
}
