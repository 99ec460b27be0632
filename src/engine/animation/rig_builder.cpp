/*
 * Turns the gathered XML of a rig into a finished `Rig` whose states each carry their own outgoing
 * transitions. `Rig::Load` and `Rig::FromText` read a source and run a `RigBuilder` over it once;
 * only `Load` keeps the result, by path. The builder enters parameters first and then goes layer
 * by layer: states with their clips, the default state, the ways into each state, and last the
 * ways out. Transitions refer to states by index, so a layer's states must all be in place before
 * the first transition is made.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/clip_builder.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_source.h"
#include "engine/core/current.h"

namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kFinalStatePriority = 10;

using Entry = RigSource::Entry;
using Element = RigSource::Element;
using Conditions = std::vector<Rig::Condition>;
using Alternatives = std::vector<Conditions>;

bool IsFinal(const Entry& state) {
    return state.Giving("final").Flag("final");
}

float PriorityOf(const Entry& state) {
    return state.Giving("priority").Number("priority", IsFinal(state) ? kFinalStatePriority : 0);
}

std::string TextOf(const Entry& state, const char* attribute) {
    return state.Giving(attribute).Text(attribute);
}

bool Lists(const Entry& state, const char* attribute, const std::string& name) {
    return std::ranges::count(SplitRigList(TextOf(state, attribute), ","), name) > 0;
}

// `except` wins over everything, and a `from` list then decides alone, even out of a final state.
// Without one, final states are not left this way, and of two `while` states only the one with the
// higher priority enters the other: with 0 and 2, the 2 takes over from the 0 and not the reverse.
// Nor does a `while` state then re-enter itself.
bool MayEnter(const Entry& from, const Entry& to) {
    if (Lists(to, "except", from.name)) return false;
    if (!TextOf(to, "from").empty()) return Lists(to, "from", from.name);
    // Two states that both hold would otherwise take turns on every tick.
    const bool bothHeld = !TextOf(from, "while").empty() && !TextOf(to, "while").empty();
    return !IsFinal(from) && (!bothHeld || PriorityOf(to) > PriorityOf(from));
}

/// The alternatives that hold exactly when none of the given ones does.
Alternatives Negated(const Alternatives& alternatives) {
    // Starts from one empty alternative, which always holds; each round then picks one condition
    // of the next alternative to fail. `a b|c` becomes `!a !c|!b !c`. The counts multiply, so
    // three alternatives of two words each make eight.
    Alternatives result{{}};
    for (const Conditions& conditions : alternatives) {
        Alternatives longer;
        for (const Conditions& start : result) {
            for (Rig::Condition condition : conditions) {
                condition.wanted = !condition.wanted;
                longer.emplace_back(start).push_back(condition);
            }
        }
        result = std::move(longer);
    }
    return result;
}

/// Builds a rig's clips, and spells out for each state every way that leads out of it.
class RigBuilder {
public:
    RigBuilder(RigSource& source, const RigSource::Contents& contents) : contents_(contents), clips_(source, rig_) {}

    std::shared_ptr<const Rig> Build() {
        rig_.prefix = contents_.prefix;
        // Declared parameters go in before the layers and so take the first indices. A name
        // declared twice keeps one slot, with the later value.
        for (const Element& node : contents_.parameters) {
            const std::string value = node.Text("value");
            const int index = ParameterIndex(node.Text("name"));
            rig_.parameters[index].value = value == "true" ? 1 : value == "false" ? 0 : node.Number("value", 0);
        }
        for (size_t i = 0; i < contents_.layers.size(); ++i) AddLayer(static_cast<int>(i));
        return std::make_shared<const Rig>(std::move(rig_));
    }

private:
    void AddLayer(int index) {
        const RigSource::Layer& source = contents_.layers[index];
        Rig::Layer& layer = rig_.layers.emplace_back(Rig::Layer{source.weight, source.additive});
        std::vector<const Entry*> states;
        for (const Entry& entry : source.entries) {
            if (entry.isState) {
                layer.states.push_back({clips_.Build(contents_, index, entry)});
                states.push_back(&entry);
            } else if (index == 0) {
                rig_.clips.push_back(clips_.Build(contents_, index, entry));
            }
        }
        if (source.defaultGiver.Has("default")) {
            layer.defaultState = StateIndex(source.defaultGiver, source.defaultGiver.Text("default"));
        }

        // Only the pointers are sorted, so `layer.states` keeps its order and indices. Each
        // state's transitions therefore line up as entrances by falling priority, ties as written,
        // and then its own exits.
        std::ranges::stable_sort(states, std::greater(), [](const Entry* state) { return PriorityOf(*state); });
        for (const Entry* state : states) AddEntrances(*state, states);
        for (const Entry* state : states) AddExits(*state);
    }

    void AddEntrances(const Entry& to, const std::vector<const Entry*>& states) {
        for (const char* list : {"from", "except"}) {
            // The index is thrown away; the call is there to report names that no state has.
            for (const std::string& name : SplitRigList(TextOf(to, list), ",")) StateIndex(to.Giving(list), name);
        }
        Alternatives alternatives = ReadConditions(to.Giving("on"), "on");
        // `while` is the way in only if `on` gives nothing. With neither, `Add` makes no
        // transition.
        if (alternatives.empty()) alternatives = ReadConditions(to.Giving("while"), "while");
        const int target = rig_.layers.back().Find(to.name);
        const float fade = to.Giving("fade").Number("fade", kFadeInSeconds);
        for (const Entry* from : states) {
            if (MayEnter(*from, to)) Add(*from, alternatives, {target, {}, 0, fade, from == &to});
        }
    }

    void AddExits(const Entry& state) {
        for (auto node = state.nodes.rbegin(); node != state.nodes.rend(); ++node) {
            for (const Element& exit : node->Children()) {
                if (exit.Is("To")) AddExplicitExit(state, exit);
            }
        }

        const Rig::Layer& layer = rig_.layers.back();
        const Element then = state.Giving("then");
        // An empty `then` turns off the automatic exit, even for a `while` state, whereas a
        // missing one leads to the default state.
        if (then.Has("then") && then.Text("then").empty()) return;
        const int target = then.Has("then") ? StateIndex(then, then.Text("then")) : layer.defaultState;
        const float fade = state.Giving("out").Number("out", kFadeOutSeconds);
        const bool loops = layer.states[layer.Find(state.name)].clip.loop;
        // A `while` state may leave as soon as its conditions fail, at exit time 0. Another gets
        // one unconditional exit at 1, provided that `then` names a target or that it has an `on`,
        // doesn't loop and isn't final.
        if (!TextOf(state, "while").empty()) {
            Add(state, Negated(ReadConditions(state.Giving("while"), "while")), {target, {}, 0, fade});
        } else if (then.Has("then") || (!TextOf(state, "on").empty() && !loops && !IsFinal(state))) {
            Add(state, {{}}, {target, {}, 1, fade});
        }
    }

    void AddExplicitExit(const Entry& state, const Element& exit) {
        exit.Allow("state when at fade");
        Alternatives alternatives = ReadConditions(exit, "when");
        // Without conditions the exit time defaults to 1, with them to 0. The empty alternative
        // added next is needed because `Add` makes one transition per alternative.
        const float exitTime = exit.Number("at", alternatives.empty() ? 1 : 0);
        if (alternatives.empty()) alternatives.emplace_back();
        Add(state, alternatives,
            {StateIndex(exit, exit.Text("state")), {}, exitTime, exit.Number("fade", kFadeInSeconds)});
    }

    void Add(const Entry& from, const Alternatives& alternatives, Rig::Transition transition) {
        Rig::Layer& layer = rig_.layers.back();
        for (const Conditions& conditions : alternatives) {
            transition.conditions = conditions;
            layer.states[layer.Find(from.name)].transitions.push_back(transition);
        }
    }

    Alternatives ReadConditions(const Element& node, const char* attribute) {
        Alternatives alternatives;
        for (const std::string& alternative : SplitRigList(node.Text(attribute), "|")) {
            alternatives.emplace_back();
            for (const std::string& word : SplitRigList(alternative, " ")) {
                alternatives.back().push_back(ReadCondition(node, word));
            }
        }
        return alternatives;
    }

    // A bare `a` is stored as "equal to 0", not wanted, and `!a` as the same test, wanted. `a>2`
    // becomes "above 2", wanted, and `!a>2` turns that round. A comparison can't contain spaces,
    // which have already split the words.
    Rig::Condition ReadCondition(const Element& node, std::string word) {
        const bool negated = word.starts_with('!');
        if (negated) word.erase(0, 1);
        const size_t sign = word.find_first_of("=<>");
        const int parameter = ParameterIndex(word.substr(0, sign));
        if (sign == std::string::npos) return {parameter, Rig::Condition::Equal, 0, negated};
        const auto test = word[sign] == '='   ? Rig::Condition::Equal
                          : word[sign] == '>' ? Rig::Condition::Above
                                              : Rig::Condition::Below;
        return {parameter, test, node.ToNumber(word.substr(sign + 1)), !negated};
    }

    // New names go at the end, so indices already handed out stay right.
    int ParameterIndex(const std::string& name) {
        auto parameter = std::ranges::find(rig_.parameters, name, &Rig::Parameter::name);
        if (parameter == rig_.parameters.end()) parameter = rig_.parameters.insert(parameter, {name});
        return static_cast<int>(parameter - rig_.parameters.begin());
    }

    // An unknown name is reported at `node` and answered with 0, which keeps negative indices out
    // of the transitions.
    int StateIndex(const Element& node, const std::string& name) {
        const int index = rig_.layers.back().Find(name);
        if (index < 0) node.Error(fmt::format("there is no state '{}'", name));
        return std::max(index, 0);
    }

    const RigSource::Contents& contents_;
    Rig rig_;
    ClipBuilder clips_;
};

std::map<std::string, std::shared_ptr<const Rig>> loadedRigs;

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const std::string& path) {
    // The entry made on the next line keeps the map from being empty, so the clean-up is
    // registered once and not on every load.
    if (loadedRigs.empty()) AtShutdown([] { loadedRigs.clear(); });
    std::shared_ptr<const Rig>& rig = loadedRigs[path];
    if (!rig) {
        RigSource source;
        rig = RigBuilder(source, source.Read(path)).Build();
    }
    return rig;
}

std::shared_ptr<const Rig> Rig::FromText(std::string_view xml) {
    RigSource source;
    return RigBuilder(source, source.Read("", Node::FromText(xml))).Build();
}
