/*
 * Replaces the ${...} expressions in a node tree and unrolls its Repeat and If elements.
 * SubstituteVariables handles a node's attributes and text, then passes the children to
 * AppendExpanded, which calls back into it for ordinary nodes, so the two walk the tree together.
 * Expressions go to Arithmetic, whose Sum, Product and Term give the operators their precedence
 * while eating text from the front of rest_.
 */
#include "engine/scene/template_variables.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/parse.h"

using Variables = TemplateLibrary::Variables;

namespace {

/// Evaluates + - * / %, brackets, and sin, cos (of degrees) and floor, over numbers and variables.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) {}

    // Text left over, as in "2 3", makes it fail, and so does a result that isn't finite, as from
    // "1/0".
    std::optional<double> Evaluate() {
        const double value = Sum();
        return sound_ && Trim(rest_).empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

private:
    bool Eat(char symbol) {
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Eat('+')) {
                value += Product();
            } else if (Eat('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Eat('*')) {
                value *= Term();
            } else if (Eat('/')) {
                value /= Term();
            } else if (Eat('%')) {
                // The result takes the sign of the left side: "-7 % 3" gives -1.
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Eat('-')) return -Term();
        if (Eat('(')) {
            const double value = Sum();
            sound_ &= Eat(')');
            return value;
        }
        // The Eat calls above have trimmed rest_, so the word starts at once. A name with a minus
        // in it is cut there: "max-hp" reads as max less hp.
        const std::string_view word = rest_.substr(0, rest_.find_first_of("+-*/%() "));
        rest_.remove_prefix(word.size());
        // A function takes the next term alone: "sin 30 * 2" is the sine of 30, times 2.
        if (word == "sin") return std::sin(Term() * kDegToRad);
        if (word == "cos") return std::cos(Term() * kDegToRad);
        if (word == "floor") return std::floor(Term());
        const auto variable = variables_.find(word);
        double value = 0;
        sound_ &= Parse(variable == variables_.end() ? word : variable->second, value);
        return value;
    }

    std::string_view rest_;
    const Variables& variables_;
    bool sound_ = true;
};

void Substitute(std::string& text, const Variables& variables, const Where& where) {
    for (size_t start = 0; (start = text.find("${", start)) != text.npos;) {
        const size_t end = text.find('}', start);
        if (end == text.npos) return where.Error("\"${\" is not closed");
        const std::string expression = text.substr(start + 2, end - start - 2);
        std::string value;
        // A variable's whole name is tried first, so its text goes in unchanged and the name may
        // hold symbols such as a minus.
        if (const auto variable = variables.find(expression); variable != variables.end()) {
            value = variable->second;
        } else if (const auto number = Arithmetic(expression, variables).Evaluate()) {
            // This keeps six significant digits, and adding 0.0 turns -0 into 0.
            value = fmt::format("{:g}", *number + 0.0);
        } else {
            where.Error(fmt::format("can't work out \"{}\"", expression));
        }
        text.replace(start, end - start + 1, value);
        // With n=3, "a${n*2}px" becomes "a6px" and start moves to 2, past what was inserted, so a
        // "${" inside a value isn't expanded.
        start += value.size();
    }
}

void SubstituteAttributes(Node& node, const Variables& variables) {
    for (auto& [name, value, where] : node.attributes) Substitute(value, variables, where);
}

/// The values that a `Repeat` walks: its list, or a run of whole numbers.
std::vector<std::string> ValuesOf(const Node& repeat) {
    std::vector<std::string> values;
    int from = 1, count = 0;
    if (repeat.Find("in")) {
        Parse(repeat.Get("in"), values);
    } else if (Parse(repeat.Get("from", "1"), from) && Parse(repeat.Get("count"), count)) {
        // A from of 3 and a count of 2 give "3" and "4"; a count of 0 or less gives nothing.
        for (int i = 0; i < count; ++i) values.push_back(std::to_string(from + i));
    } else {
        repeat.where.Error("<Repeat> needs \"count\" or \"in\"");
    }
    return values;
}

void AppendExpanded(std::vector<Node>& into, std::vector<Node> nodes, const Variables& variables) {
    for (Node& node : nodes) {
        if (node.tag == "Repeat") {
            SubstituteAttributes(node, variables);
            // A copy, so that a nested Repeat can reuse the names without disturbing the outer
            // values. "index" counts from 0 and is set last, so it wins over a var of that name.
            Variables inner = variables;
            int index = 0;
            for (const std::string& value : ValuesOf(node)) {
                inner[std::string(node.Get("var", "i"))] = value;
                inner["index"] = std::to_string(index++);
                AppendExpanded(into, node.children, inner);
            }
        } else if (node.tag == "If") {
            SubstituteAttributes(node, variables);
            const std::string_view test = node.Get("test");
            // An expression that couldn't be worked out has left empty text, which doesn't hold
            // unless "is" is empty too.
            const bool holds =
                node.Find("is") ? test == node.Get("is") : !test.empty() && test != "false" && test != "0";
            if (holds) AppendExpanded(into, std::move(node.children), variables);
        } else {
            SubstituteVariables(node, variables);
            into.push_back(std::move(node));
        }
    }
}

}  // namespace

void SubstituteVariables(Node& node, const Variables& variables) {
    SubstituteAttributes(node, variables);
    Substitute(node.text, variables, node.where);
    // The old children are moved out before the call, so the list being filled isn't the one being
    // walked.
    AppendExpanded(node.children, std::exchange(node.children, {}), variables);
}
