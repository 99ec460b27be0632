// Every name that the code or the content asks for must be there. Nobody lists the names: they are read from the
// sources, at the calls that look them up and in the fields that hold them. A name put together at run time is read
// as a pattern ("star{}" is "star*"), and some content must fit it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/tables/baseball_data_settings.h"
#include "data/tables/car_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/content.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/game_ui_base.h"
#include "presentation/ui/gui_manager.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

// The parent of the tests' folder. Sources and content are read below it, and messages show paths
// relative to it.
const fs::path kRepository = fs::path(PLONKFIELD_TESTS_DIR).parent_path();

/// `TemplateName` is the last part of a template's path, or the name of an object in one, as tables name them.
enum class Kind { Sound, Effect, Picture, Template, TemplateName, Text, Movie, Scene };

// The names are picked by the enum's value, so their order must be that of `Kind`. `Template` and
// `TemplateName` share a word, and a message does not tell them apart.
const char* NameOf(Kind kind) {
    constexpr const char* kNames[] = {"sound", "effect", "picture", "template", "template", "text", "movie", "scene"};
    return kNames[static_cast<size_t>(kind)];
}

/// A name that something asks for. A '*' stands for any text.
struct Reference {
    Kind kind;
    // For a text this is its id in digits, or its Korean wording.
    std::string name;
    // File and line, with the field's name added for content; the test of the tables' rows puts
    // the row's id here.
    std::string where;
};

// --- Reading C++ ---------------------------------------------------------------------------------------------------

std::string ReadText(const fs::path& path) {
    // Binary mode keeps the bytes as they are on disk, so that offsets and line counts agree on
    // all platforms. A file that cannot be opened reads as an empty text.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Searches the folders below as well. The extensions are given with their dot. The iterator
// promises no order, so the sorting is what makes failures come in the same order on every
// machine.
std::vector<fs::path> FilesIn(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (std::ranges::find(extensions, extension) != extensions.end()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

/// Past the literal that starts at `at`, which is a quote.
size_t SkipLiteral(std::string_view text, size_t at) {
    const char quote = text[at];
    for (size_t i = at + 1; i < text.size(); ++i) {
        // The character after a backslash is stepped over unread, so an escaped quote does not end
        // the literal.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == quote) {
            return i + 1;
        }
    }
    return text.size();
}

/// The arguments of the call whose opening bracket is at `open`, split at its own commas.
std::vector<std::string_view> ArgumentsAt(std::string_view text, size_t open) {
    // The walk starts on the bracket itself, which raises the depth to 1, and only commas at that
    // depth split. `f(a, g(b, c))` gives "a" and " g(b, c)", with the space kept for the caller to
    // trim. The results are views into `text`, which must outlive them.
    std::vector<std::string_view> arguments;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = SkipLiteral(text, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                // The last argument is closed by the bracket and not by a comma, so `f()` gives
                // one empty argument and not an empty list.
                arguments.push_back(text.substr(start, i - start));
                break;
            }
        }
        if (c == ',' && depth == 1) {
            arguments.push_back(text.substr(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    return arguments;
}

// The casts matter for bytes above 0x7f, such as those of Korean text: `isspace` is undefined for
// a negative `char`.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// Where `separator` stands outside brackets and literals, or npos.
size_t FindOutside(std::string_view text, char separator, size_t from = 0) {
    // The depth counts from `from`, and only a match at depth 0 is returned. In `f(a ? b : c) + d`
    // the question mark stands at depth 1 and is passed over, while the plus is found.
    int depth = 0;
    for (size_t i = from; i < text.size();) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = SkipLiteral(text, i);
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == separator && depth == 0) return i;
        ++i;
    }
    return std::string_view::npos;
}

std::string Unescaped(std::string_view literal) {
    std::string text;
    // The bounds leave out the two quotes. A backslash is dropped and the character after it kept,
    // so `"a\"b"` gives a"b.
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 2 < literal.size()) ++i;
        text += literal[i];
    }
    return text;
}

// The first literal must reach to the very end: `"a" + "b"` starts with a quote and ends with one,
// but its first literal stops after three characters, so it is none.
bool IsLiteral(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && SkipLiteral(text, 0) == text.size();
}

/// A format string with a '*' for each of its fields.
std::string Pattern(std::string_view format) {
    // A field's contents do not matter: `{}` and `{:02}` each become one star.
    return std::regex_replace(std::string(format), std::regex(R"(\{[^}]*\})"), "*");
}

/// The names that an expression can give, as patterns; none if nothing of it is written out.
std::vector<std::string> NamesOf(std::string_view expression) {
    expression = Trim(expression);
    while (expression.size() >= 2 && expression.front() == '(' &&
           FindOutside(expression, ')', 1) == std::string::npos && expression.back() == ')') {
        expression = Trim(expression.substr(1, expression.size() - 2));
    }
    // Which choice is taken is known only at run time, so the names of both sides are asked for
    // and the condition is not read. The second side goes through this function again, which
    // unfolds a chain such as `a ? "x" : b ? "y" : "z"` into three names.
    if (const size_t ask = FindOutside(expression, '?'); ask != std::string_view::npos) {
        const std::string_view choices = expression.substr(ask + 1);
        const size_t colon = FindOutside(choices, ':');
        if (colon == std::string_view::npos) return {};
        std::vector<std::string> names = NamesOf(choices.substr(0, colon));
        std::ranges::copy(NamesOf(choices.substr(colon + 1)), std::back_inserter(names));
        return names;
    }
    if (FindOutside(expression, '+') == std::string_view::npos) {
        if (IsLiteral(expression)) {
            const std::string name = Unescaped(expression);
            // A name of nothing but stars would fit whatever there is and prove nothing, so it is
            // dropped. `all_of` also holds for an empty name.
            if (std::ranges::all_of(name, [](char c) { return c == '*'; })) return {};
            return {name};
        }
        for (const std::string_view call : {"fmt::format(", "std::string("}) {
            if (!expression.starts_with(call)) continue;
            // The call's text ends with its opening bracket, so its size less one is that
            // bracket's index.
            const auto arguments = ArgumentsAt(expression, call.size() - 1);
            if (arguments.empty() || !IsLiteral(Trim(arguments[0]))) return {};
            const std::string text = Unescaped(Trim(arguments[0]));
            // The pattern is put back into quotes and read again as a literal, so that the check
            // for stars applies to it too: `fmt::format("{}{}", a, b)` becomes "**" and gives no
            // name.
            return NamesOf(fmt::format("\"{}\"", call.starts_with("fmt") ? Pattern(text) : text));
        }
        return {};
    }
    std::string name;
    // Set once a piece of the sum has a name of its own. Without one, as in `a + b`, there is
    // nothing to check.
    bool written = false;
    for (size_t start = 0;;) {
        const size_t plus = FindOutside(expression, '+', start);
        // At the last piece `plus` is npos, and the count is then so large that `substr` takes all
        // the rest.
        const std::string_view piece = Trim(expression.substr(start, plus - start));
        if (IsLiteral(piece)) {
            name += Unescaped(piece);
            written = true;
        } else if (const auto inner = NamesOf(piece); inner.size() == 1) {
            name += inner[0];
            written = true;
        } else if (!name.ends_with('*')) {
            name += '*';
        }
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    if (!written || std::ranges::all_of(name, [](char c) { return c == '*'; })) return {};
    return {name};
}

/// The calls that look up content by a name in their first argument.
const struct {
    // A regular expression that must end at the opening bracket: `ReadCode` takes the last
    // character matched as the place where the arguments start.
    const char* call;
    Kind kind;
} kLookups[] = {
    {R"(\bPlaySound\s*\()", Kind::Sound},
    {R"(\bPlayBGMSound\s*\()", Kind::Sound},
    {R"(\bSpawnParticleSystem\s*\()", Kind::Effect},
    {R"(\bSetSprite\s*\()", Kind::Picture},
    {R"(\bSetImage\s*\()", Kind::Picture},
    {R"(\bPicture::(Find|Exists)\s*\()", Kind::Picture},
    {R"(\bTemplate(\s+\w+)?\s*\()", Kind::Template},
    {R"(\bCreateParked<\w+>\s*\()", Kind::Template},
    {R"(\bMoviePlayer::Play\s*\()", Kind::Movie},
    {R"(\bScene::Get\(\)\.Load\s*\()", Kind::Scene},
};

// Goes over the whole text once for each way of naming content: direct lookups, helpers, lists,
// text ids, tables with a text member, and Korean wordings. A name found in two ways is added
// twice and simply checked twice.
void ReadCode(const fs::path& file, std::vector<Reference>& references) {
    const std::string text = ReadText(file);
    const std::string where = fs::relative(file, kRepository).generic_string();
    for (const auto& lookup : kLookups) {
        const std::regex call(lookup.call);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), call); match != std::sregex_iterator();
             ++match) {
            const size_t open = static_cast<size_t>(match->position() + match->length() - 1);
            const auto arguments = ArgumentsAt(text, open);
            if (arguments.empty()) continue;
            // A declaration of the lookup fits the expression as well, but a parameter such as
            // `const std::string& name` holds no literal, so nothing comes of it.
            for (std::string name : NamesOf(arguments[0])) {
                // Clips are compared by their bare names, so "Sound/bell" is asked for as "bell".
                if (lookup.kind == Kind::Sound && name.starts_with("Sound/")) name.erase(0, 6);
                // A movie is asked for by its file's name, which the game finds as a template.
                if (lookup.kind == Kind::Movie) name = fs::path(name).stem().string();
                references.push_back({lookup.kind, name, fmt::format("{}:{}", where, LineAt(text, open))});
            }
        }
    }
    // A helper that hands one of its parameters on to a lookup: its callers name the content.
    static const std::regex helper(
        R"re(\b(\w+)\s*\(([^()]*)\)\s*(const\s*)?\{[^{}]*?\b(PlaySound|SpawnParticleSystem|SetSprite)\s*\(\s*(\w+)\s*[,)])re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), helper); match != std::sregex_iterator();
         ++match) {
        // Group 1 is the helper, group 2 its parameters, group 4 the lookup and group 5 the
        // identifier handed to it. Callers are then sought in the same file only.
        const std::string name = (*match)[1], passed = (*match)[5];
        // A function that shares the lookup's name needs no second reading, as its calls are
        // already found through `kLookups`.
        if (name == (*match)[4].str()) continue;
        // `ArgumentsAt` expects a bracket, so the pair is put back. The string needs a name of its
        // own, because `declared` holds views into it.
        const std::string parameters = "(" + (*match)[2].str() + ")";
        const auto declared = ArgumentsAt(parameters, 0);
        // The parameter whose declaration ends with the identifier gives the argument's place. For
        // `Ding(int n, const std::string& clip)` that calls `PlaySound(clip)` the index is 1, and
        // a caller's `Ding(3, "bell")` asks for "bell". An identifier that is no parameter, such
        // as a member, ends the search.
        const auto at = std::ranges::find_if(declared, [&](std::string_view parameter) {
            return std::regex_search(std::string(parameter), std::regex("\\b" + passed + "$"));
        });
        if (at == declared.end()) continue;
        const size_t index = static_cast<size_t>(at - declared.begin());
        const Kind kind = (*match)[4] == "PlaySound"   ? Kind::Sound
                          : (*match)[4] == "SetSprite" ? Kind::Picture
                                                       : Kind::Effect;
        const std::regex caller("\\b" + name + R"(\s*\()");
        for (auto call = std::sregex_iterator(text.begin(), text.end(), caller); call != std::sregex_iterator();
             ++call) {
            const size_t open = static_cast<size_t>(call->position() + call->length() - 1);
            const auto arguments = ArgumentsAt(text, open);
            // A call may leave out trailing arguments that have defaults; there is then no name to
            // read at this place.
            if (arguments.size() <= index) continue;
            for (const std::string& named : NamesOf(arguments[index])) {
                references.push_back({kind, named, fmt::format("{}:{}", where, LineAt(text, open))});
            }
        }
    }
    // Lists of names, such as kBuffPictures.
    static const std::regex list(R"re(\bk\w*(Pictures|Sprites|Sounds|Effects)\[\]\s*=\s*\{)re");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), list); match != std::sregex_iterator(); ++match) {
        const std::string family = (*match)[1];
        // Only two families have a kind of their own; Pictures and Sprites both end up as
        // pictures.
        const Kind kind = family == "Sounds" ? Kind::Sound : family == "Effects" ? Kind::Effect : Kind::Picture;
        const size_t open = static_cast<size_t>(match->position() + match->length() - 1);
        for (const std::string_view entry : ArgumentsAt(text, open)) {
            for (const std::string& name : NamesOf(entry)) {
                // Every entry is reported at the line of the list's opening brace, not at its own.
                references.push_back({kind, name, fmt::format("{}:{}", where, LineAt(text, open))});
            }
        }
    }
    // Text ids are named numbers, or numbers handed straight to the calls that show a text.
    const std::regex textId(R"(\bk\w*Text\w*\s*=\s*(\d{4,6})\b)");
    // Four to six digits are needed: `kStartTextId = 12001` gives "12001", while `kTextWidth =
    // 300` is left alone.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), textId); match != std::sregex_iterator();
         ++match) {
        references.push_back({Kind::Text, (*match)[1],
                              fmt::format("{}:{}", where, LineAt(text, static_cast<size_t>(match->position())))});
    }
    static const std::regex textCall(R"(\b(GetString|Text|BalloonEnable)\s*\()");
    static const std::regex number(R"(^\d{4,6}$)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), textCall); match != std::sregex_iterator();
         ++match) {
        const size_t open = static_cast<size_t>(match->position() + match->length() - 1);
        // All arguments are looked at, not just the first, and only bare numbers of four to six
        // digits are taken as ids.
        for (const std::string_view argument : ArgumentsAt(text, open)) {
            if (const std::string id(Trim(argument)); std::regex_match(id, number)) {
                references.push_back({Kind::Text, id, fmt::format("{}:{}", where, LineAt(text, open))});
            }
        }
    }
    // Tables of a struct with a text id among its members, such as a tutorial's lines.
    static const std::regex textStruct(R"(\bstruct\s+(\w+)\s*\{)");
    static const std::regex member(R"(^\s*[\w:<>*\s]+?\s+\*?\w+\s*(=[^;]*)?;)");
    static const std::regex textMember(R"(^\s*int\s+\w*[Tt]ext\w*\s*(=[^;]*)?;)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), textStruct); match != std::sregex_iterator();
         ++match) {
        const auto body = ArgumentsAt(text, static_cast<size_t>(match->position() + match->length() - 1));
        if (body.empty()) continue;
        std::istringstream lines{std::string(body[0])};
        // `index` counts the lines that declare a member, so `textIndex` is the text's place in a
        // braced row. With `float delay;` and then `int textId;` it is 1, and the row `{2, 12001}`
        // gives "12001". It stays -1 for a struct without such a member, which is then passed
        // over.
        int index = 0, textIndex = -1;
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_search(line, member)) continue;
            if (std::regex_search(line, textMember)) textIndex = index;
            ++index;
        }
        if (textIndex < 0) continue;
        const std::regex table("\\b" + (*match)[1].str() + R"(\s+k\w*\[\]\s*=\s*\{)");
        for (auto found = std::sregex_iterator(text.begin(), text.end(), table); found != std::sregex_iterator();
             ++found) {
            const size_t start = static_cast<size_t>(found->position() + found->length() - 1);
            for (const std::string_view entry : ArgumentsAt(text, start)) {
                const std::string_view row = Trim(entry);
                // Only braced rows can be split into their members; the empty entry after a
                // trailing comma is dropped here too.
                if (!row.starts_with('{')) continue;
                const auto fields = ArgumentsAt(row, 0);
                // A row may stop before its text member, which leaves nothing to read.
                if (std::ssize(fields) <= textIndex) continue;
                const std::string id(Trim(fields[static_cast<size_t>(textIndex)]));
                if (std::regex_match(id, number)) {
                    references.push_back({Kind::Text, id, fmt::format("{}:{}", where, LineAt(text, start))});
                }
            }
        }
    }
    // A file that looks texts up by their Korean wording holds that wording in its literals; the developer log's
    // notes are not texts.
    if (text.find("->GetString(") != std::string::npos) {
        static const std::regex literal(R"re("(\\.|[^"\\\n])*")re");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), literal); match != std::sregex_iterator();
             ++match) {
            const std::string quoted = (*match)[0];
            // Hangul is encoded with a lead byte from 0xea to 0xed.
            if (std::ranges::none_of(quoted, [](char c) {
                    const auto byte = static_cast<unsigned char>(c);
                    return byte >= 0xea && byte <= 0xed;
                })) {
                continue;
            }
            const size_t at = static_cast<size_t>(match->position());
            // On the first line `rfind` gives npos, and adding 1 wraps it round to 0, the start of
            // the text.
            const size_t lineStart = text.rfind('\n', at) + 1;
            if (text.substr(lineStart, at - lineStart).find("Log::") != std::string::npos) continue;
            std::string wording = quoted.substr(1, quoted.size() - 2);
            // In the source a line end is still a backslash and a letter. "\r" is cut out and "\n"
            // becomes a real line end, because the catalogue's wordings have no carriage returns
            // but keep their line ends. Otherwise a wording of two lines would never be found.
            for (size_t cut = 0; (cut = wording.find("\\r", cut)) != std::string::npos;) wording.erase(cut, 2);
            for (size_t cut = 0; (cut = wording.find("\\n", cut)) != std::string::npos;) wording.replace(cut, 2, "\n");
            references.push_back({Kind::Text, wording, fmt::format("{}:{}", where, LineAt(text, at))});
        }
    }
}

// --- Reading content -----------------------------------------------------------------------------------------------

/// Fields of tables and templates that hold a name, by how they are called. Links ("@Part") and variables
/// ("${icon}") are resolved when a template is made, which the template check covers.
const struct {
    // Must fit the field's whole name. The rules are tried from the top and the first fit wins, so
    // their order matters: `HitPrefabName` is taken as an effect before the wider rule for names
    // ending in `PrefabName` is reached.
    const char* field;
    Kind kind;
} kFields[] = {
    {R"(.*(Sound|SoundName))", Kind::Sound},
    {R"(.*(ParticleName|ParticlePrefabName|Effect)|HitPrefabName|SpawnPrefabName)", Kind::Effect},
    {R"(([A-Z]\w*)?(Sprite|SpriteName)|Image)", Kind::Picture},
    {R"(.*(Prefab|PrefabName))", Kind::TemplateName},
    {R"(StringID|tooltip(Text|Name)ID|(with|param)\.(id|textId|titleId|roleId))", Kind::Text},
};

void ReadContent(const fs::path& file, std::vector<Reference>& references) {
    const std::string text = ReadText(file);
    const std::string where = fs::relative(file, kRepository).generic_string();
    // The space in front makes the match start at an attribute's beginning, and the dot in the
    // name lets `with.id` through as one field.
    static const std::regex attribute(R"(\s([\w.]+)="([^"]*)\")");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), attribute); match != std::sregex_iterator();
         ++match) {
        const std::string field = (*match)[1];
        const std::string value = (*match)[2];
        if (value.empty() || value.starts_with('@') || value.find("${") != std::string::npos) continue;
        for (const auto& rule : kFields) {
            // Building a regular expression is slow, so each rule's is built once and kept for all
            // files. The key is the pointer, which is fixed for each entry of `kFields`.
            static std::map<const char*, std::regex> compiled;
            if (!compiled.contains(rule.field)) compiled.emplace(rule.field, std::regex(rule.field));
            if (!std::regex_match(field, compiled.at(rule.field))) continue;
            std::istringstream names(value);
            // A value may list several names: "a,b" gives two references at the same place.
            for (std::string name; std::getline(names, name, ',');) {
                // No id is none.
                if (rule.kind == Kind::Text && (name == "0" || !std::ranges::all_of(name, ::isdigit))) continue;
                references.push_back(
                    {rule.kind, name,
                     fmt::format("{}:{} {}", where, LineAt(text, static_cast<size_t>(match->position())), field)});
            }
            // One kind for each field: the later rules are not tried, even if they would fit too.
            break;
        }
    }
}

std::vector<Reference> ReadReferences() {
    std::vector<Reference> references;
    // A folder that does not exist makes the iterator throw, so a moved folder fails the test and
    // does not pass as one without references.
    for (const fs::path& file : FilesIn(kRepository / "src", {".cpp", ".h"})) ReadCode(file, references);
    for (const char* folder : {"templates", "scenes", "tables", "rigs", "movies"}) {
        for (const fs::path& file : FilesIn(kRepository / "content" / folder, {".xml"})) ReadContent(file, references);
    }
    return references;
}

// --- What there is -------------------------------------------------------------------------------------------------

bool Fits(std::string_view name, std::string_view pattern) {
    // Without a star the two must be equal. Otherwise the part before the star must match, and the
    // star is tried as every length, down to nothing. For "king_cheer03" and "king_cheer0*" the
    // star is at 11: the rest "3" fails against the empty pattern, and then the empty rest at 12
    // fits.
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    for (size_t at = star; at <= name.size(); ++at) {
        if (Fits(name.substr(at), pattern.substr(star + 1))) return true;
    }
    return false;
}

// The names of all content, gathered once by kind when it is made; `Has` then compares references
// with them. The text table must be loaded before, as its rows are read here.
class Catalogue {
public:
    Catalogue() {
        for (const AudioClip& clip : AudioClip::LoadAll()) names_[Kind::Sound].push_back(clip.Name());
        names_[Kind::Effect] = Content::List("templates/Effects", ".xml");
        names_[Kind::Template] = Content::List("templates", ".xml");
        names_[Kind::Movie] = Content::List("movies", ".xml");
        names_[Kind::Scene] = Content::List("scenes", ".xml");
        // A missing index reads as empty and leaves no pictures, which the test's check of the
        // counts then reports.
        std::istringstream index(Content::Read("art/index.txt").value_or(""));
        for (std::string line; std::getline(index, line);) {
            // The name stands between the first two quotes of a line: in `"button" 3` the second
            // is at 7, so six characters are taken from 1. Lines that start otherwise are passed
            // over.
            if (const size_t end = line.find('"', 1); line.starts_with('"') && end != std::string::npos) {
                names_[Kind::Picture].push_back(line.substr(1, end - 1));
            }
        }
        // Names with a `$` are left out, since they are put together only when the template is
        // made.
        static const std::regex objectName(R"re(\sname="([^"$]+)")re");
        for (const fs::path& file : FilesIn(kRepository / "content" / "templates", {".xml"})) {
            const std::string text = ReadText(file);
            for (auto match = std::sregex_iterator(text.begin(), text.end(), objectName);
                 match != std::sregex_iterator(); ++match) {
                objects_.insert((*match)[1]);
            }
        }
        for (const auto& [id, row] : StringDataSettings::instance->DicStringData) {
            names_[Kind::Text].push_back(std::to_string(id));
            // A Korean wording is a name of its text too.
            std::string wording = row.Korean;
            // `ReadCode` drops carriage returns from the wordings it finds, so they must go here
            // as well for the two to be equal.
            for (size_t cut = 0; (cut = wording.find('\r', cut)) != std::string::npos;) wording.erase(cut, 1);
            if (!wording.empty()) names_[Kind::Text].push_back(wording);
        }
    }

    // `at` throws for a kind that has no list. `TemplateName` is one: its names are in `objects_`
    // and in the templates' paths.
    size_t Count(Kind kind) const { return names_.at(kind).size(); }

    bool Has(const Reference& reference) const {
        if (reference.kind == Kind::TemplateName) {
            // Either an object in a template has the name, or a template's path is the name or
            // ends with it. The slash makes it a whole part: "Car" fits "Lobby/Car" but not
            // "Lobby/BigCar".
            return objects_.contains(reference.name) ||
                   std::ranges::any_of(names_.at(Kind::Template), [&](const std::string& path) {
                       return path == reference.name || path.ends_with("/" + reference.name);
                   });
        }
        // The reference is the pattern and the content's name the text. For pictures a name
        // followed by digits alone is enough as well: "face" is there if "face12" is, but not if
        // there is only "face1a".
        return std::ranges::any_of(names_.at(reference.kind), [&](const std::string& name) {
            // The zombies' portraits are a family, numbered by how far the collection has come.
            return Fits(name, reference.name) ||
                   (reference.kind == Kind::Picture && name.starts_with(reference.name) &&
                    name.size() > reference.name.size() &&
                    std::all_of(name.begin() + static_cast<long>(reference.name.size()), name.end(), ::isdigit));
        });
    }

private:
    std::map<Kind, std::vector<std::string>> names_;
    std::set<std::string, std::less<>> objects_;
};

using ContentReferences = GameTest;

TEST_F(ContentReferences, EveryNameThatTheCodeOrTheContentAsksForIsThere) {
    const Catalogue catalogue;
    for (const Kind kind : {Kind::Sound, Kind::Effect, Kind::Picture, Kind::Template, Kind::Text}) {
        // Stops the test at once: with an empty list every reference of that kind would fail and
        // bury the cause.
        ASSERT_GT(catalogue.Count(kind), 10u) << NameOf(kind);
    }
    const std::vector<Reference> references = ReadReferences();
    std::map<Kind, int> read;
    for (const Reference& reference : references) {
        ++read[reference.kind];
        // An expectation, not an assertion, so that one run lists every missing name.
        EXPECT_TRUE(catalogue.Has(reference))
            << "no " << NameOf(reference.kind) << " \"" << reference.name << "\" for " << reference.where;
    }
    // The reading itself must find the lookups, or this test would pass on nothing.
    for (const Kind kind : {Kind::Sound, Kind::Effect, Kind::Picture, Kind::Template, Kind::TemplateName, Kind::Text}) {
        EXPECT_GT(read[kind], 10) << NameOf(kind);
    }
    EXPECT_GE(read[Kind::Movie], 2);
    EXPECT_GE(read[Kind::Scene], 2);
}

/// A part that a screen's own code looks up by name, and the class whose method does so.
struct PartLookup {
    // The class whose method definition was last seen above the call.
    std::string screen;
    std::string lookup;
    // Starts with a '*' if the code puts a prefix of its own before the literal.
    std::string name;
    // The code appends a number to the name, so the template holds "star1" and so on and not
    // "star" itself.
    bool numbered;
    std::string where;
};

std::vector<PartLookup> ReadPartLookups() {
    // A definition starts at the line's first column, which keeps indented calls out: `void
    // ZombiebodyComponent::OnSetUp() {` gives "ZombiebodyComponent".
    static const std::regex definition(R"re(^[A-Za-z][^;(]*?\b(\w+)::~?\w+\()re");
    // The name is written out, or a literal ends it after a prefix that the caller chooses ("*Label").
    static const std::regex call(
        R"re((^|[^\w.>:])(GetSprite|GetLabel|GetWidget|GetPanel|GetScrollView|GetPart|ShowButton|SetTouchable|ShowText)\(\s*(\w+\s*\+\s*)?"([^"]+)"\s*(,)?)re");
    std::vector<PartLookup> lookups;
    for (const fs::path& file : FilesIn(kRepository / "src", {".cpp"})) {
        std::istringstream lines(ReadText(file));
        std::string screen;
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (std::smatch found; std::regex_search(line, found, definition)) screen = found[1];
            // A dot, an arrow or a colon just before the call rules it out, as the part would then
            // be looked up in some other object and not in this screen.
            for (auto match = std::sregex_iterator(line.begin(), line.end(), call); match != std::sregex_iterator();
                 ++match) {
                const std::string lookup = (*match)[2];
                // The second argument of these three is a switch or a text, of the others a number to append.
                const bool numbered =
                    (*match)[5].matched && lookup != "ShowButton" && lookup != "SetTouchable" && lookup != "ShowText";
                // `side + "Label"` is read as "*Label"; without a prefix the literal stands alone.
                const std::string name = ((*match)[3].matched ? "*" : "") + (*match)[4].str();
                lookups.push_back({screen, lookup, name, numbered,
                                   fmt::format("{}:{}", fs::relative(file, kRepository).generic_string(), number)});
            }
        }
    }
    return lookups;
}

template <class Part>
bool Indexes(const GameUIBase::PartList<Part>& list, const PartLookup& lookup) {
    // A plain name needs no search, as the parts are indexed by name.
    if (!lookup.numbered && !lookup.name.starts_with('*')) return list.contains(lookup.name);
    return std::ranges::any_of(list, [&](const auto& entry) {
        std::string_view name = entry.first;
        if (!lookup.numbered) return Fits(name, lookup.name);
        // The number is one or more digits at the end.
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
            name.remove_suffix(1);
            if (Fits(name, lookup.name)) return true;
        }
        return false;
    });
}

bool Holds(GameUIBase& screen, const PartLookup& lookup) {
    if (lookup.lookup == "GetSprite" || lookup.lookup == "ShowButton") return Indexes(screen.spriteList, lookup);
    if (lookup.lookup == "GetLabel" || lookup.lookup == "ShowText") return Indexes(screen.labelList, lookup);
    if (lookup.lookup == "GetWidget") return Indexes(screen.widgetList, lookup);
    if (lookup.lookup == "GetPanel") return Indexes(screen.panelList, lookup);
    if (lookup.lookup == "GetScrollView") return Indexes(screen.scrollViewList, lookup);
    // `GetPart` and `SetTouchable` come here, as neither is bound to one kind of part. A pattern
    // or a numbered name is sought in four of the lists; a plain name is sought among the screen's
    // objects by `Find`.
    return lookup.numbered || lookup.name.starts_with('*')
               ? Indexes(screen.widgetList, lookup) || Indexes(screen.spriteList, lookup) ||
                     Indexes(screen.labelList, lookup) || Indexes(screen.panelList, lookup)
               : static_cast<bool>(screen.GetObject()->Find(lookup.name));
}

// A screen indexes its parts when it is made, so a part that its template leaves inactive, or names twice, is not
// found either.
TEST_F(ContentReferences, EveryPartThatAScreenLooksUpIsInItsTemplate) {
    int checked = 0;
    for (const PartLookup& lookup : ReadPartLookups()) {
        const Ref<GameUIBase>* screen = GUIManager::instance->GameGUIList.Find(lookup.screen);
        // Classes that are not in the manager's list of screens use calls of the same names, and
        // are passed over without being counted.
        if (!screen) continue;
        ++checked;
        EXPECT_TRUE(Holds(**screen, lookup)) << lookup.screen << " has no part \"" << lookup.name << "\" for "
                                             << lookup.lookup << " at " << lookup.where;
    }
    // Guards against the expressions no longer fitting the code: with nothing checked, the loop
    // above would pass.
    EXPECT_GT(checked, 200);
}

// The tables name models, stages and debris by a part of their paths, to which the code adds the rest.
TEST_F(ContentReferences, EveryRowOfTheTablesHasItsModels) {
    // Each template is paired with the row that needs it, which is what a failure names. A
    // template needed by several rows is checked for each.
    std::vector<std::pair<Template, std::string>> needed;
    for (const auto& [id, player] : PlayerDataSettings::instance->DicPlayerData) {
        needed.push_back({player.PlayerObject, id});
        needed.push_back({player.LobbyPlayerObject, id});
        // The arcade model has no field of its own; a `PrefabName` of "JJ" leads to
        // "Player/JJ_Arcade".
        needed.push_back({Template("Player/" + player.PrefabName + "_Arcade"), id});
        for (const auto& [costume, look] : player.DicCostumeData) {
            needed.push_back({look.PlayerObject, id});
            needed.push_back({look.LobbyPlayerObject, id});
        }
    }
    for (const auto& [id, pet] : PetDataSettings::instance->DicPetData) {
        needed.push_back({pet.PetObject, id});
        needed.push_back({pet.LobbyPetObject, id});
        for (const auto& [costume, look] : pet.DicCostumeData) {
            needed.push_back({look.PetObject, id});
            needed.push_back({look.LobbyPetObject, id});
        }
    }
    for (const auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
        needed.push_back({bat.batObject, id});
        needed.push_back({bat.lobbyBatObject, id});
    }
    for (const auto& [id, car] : CarDataSettings::instance->DicCarData) needed.push_back({car.CarObject, car.CarName});
    for (const auto& [id, ball] : BaseballDataSettings::instance->DicBaseballData) {
        // The zombies' own balls are never shown on their own.
        if (!ball.ZombieBall) needed.push_back({Template("GUI/Baseball/" + ball.BallName), id});
    }
    for (const auto& [id, monster] : MonsterDataSettings::instance->DicMonsterData) {
        needed.push_back({Template("Monster/" + monster.PrefabName), std::to_string(id)});
        // An empty type means that the monster leaves no such debris. Without this check the path
        // would end at the folder and the row would fail.
        if (!monster.HeadTypeName.empty()) {
            needed.push_back({Template("Debris/Head/" + monster.HeadTypeName), std::to_string(id)});
        }
        if (!monster.BodyTypeName.empty()) {
            needed.push_back({Template("Debris/Body/" + monster.BodyTypeName), std::to_string(id)});
        }
    }
    for (const auto& [id, stage] : LevelDesignDataSettings::instance->DicLevelDesignData) {
        // The list holds bare block names; the folder is added here.
        for (const std::string& block : stage.BlockList) {
            needed.push_back({Template("DesignObject/" + block), std::to_string(id)});
        }
    }
    EXPECT_GT(needed.size(), 200u);
    for (const auto& [model, row] : needed) EXPECT_TRUE(model) << "no template " << model.Path() << " for row " << row;
}

// The code adds to a row's own names to reach a batter's voice and a member's flag, which no reading of the code
// can follow.
TEST_F(ContentReferences, EveryRowOfTheTablesHasTheSoundsAndPicturesNamedAfterIt) {
    const Catalogue catalogue;
    std::vector<Reference> needed;
    // For a `PrefabName` of "JJ" the sounds are "JJ_hit01", "JJ_hit02" and "JJ_die". The row's id
    // takes the place of a file and line.
    for (const auto& [id, player] : PlayerDataSettings::instance->DicPlayerData) {
        for (const char* voice : {"_hit01", "_hit02", "_die"})
            needed.push_back({Kind::Sound, player.PrefabName + voice, id});
        needed.push_back({Kind::Picture, player.Nation + "flag", id});
    }
    for (const auto& [id, pet] : PetDataSettings::instance->DicPetData) {
        needed.push_back({Kind::Picture, pet.Nation + "flag", id});
    }
    EXPECT_GT(needed.size(), 10u);
    for (const Reference& reference : needed) {
        EXPECT_TRUE(catalogue.Has(reference))
            << "no " << NameOf(reference.kind) << " \"" << reference.name << "\" for row " << reference.where;
    }
}

// Needs no game, only the functions that read text, so it runs without the fixture. It pins down
// what the other tests rest on: a misread expression would drop names from the check without a
// failure.
TEST(ContentReferenceReading, NamesComeFromLiteralsChoicesAndFormats) {
    const struct {
        std::string_view expression;
        std::vector<std::string> names;
    } cases[] = {
        {R"("button")", {"button"}},
        {R"(ready ? "skillbutton" : "skillbutton_fail")", {"skillbutton", "skillbutton_fail"}},
        {R"(fmt::format("king_cheer0{}", count))", {"king_cheer0*"}},
        {R"("Player/" + row.PrefabName + "_Arcade")", {"Player/*_Arcade"}},
        {R"(std::string("DesignObject/") + kTntDesign)", {"DesignObject/*"}},
        {R"(special + "_off")", {"*_off"}},
        {R"(name)", {}},
        {R"(fmt::format("{}{}", a, b))", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesOf(c.expression), c.names) << c.expression;
    EXPECT_TRUE(Fits("king_cheer03", "king_cheer0*"));
    // The star may stand for nothing, but the 0 before it is required, and the name ends too
    // early.
    EXPECT_FALSE(Fits("king_cheer", "king_cheer0*"));
    EXPECT_TRUE(Fits("Player/JJ_Arcade", "Player/*_Arcade"));
}

}  // namespace
