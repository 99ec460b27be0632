#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"

/// A rig file and those it extends, gathered by name but not yet interpreted.
class RigSource {
public:
    /// An XML element. An empty one has no attributes.
    struct Element {
        bool Is(std::string_view tag) const { return tag == xml->tag; }
        bool Has(const char* attribute) const { return xml && xml->Find(attribute); }
        bool Flag(const char* attribute) const { return Text(attribute) == "true"; }
        std::string Text(const char* attribute) const { return xml ? std::string(xml->Get(attribute)) : ""; }
        float Number(const char* attribute, float fallback) const;
        /// Reads a number out of one of this element's attributes, and reports what is not one.
        float ToNumber(std::string_view text) const;
        std::vector<Element> Children() const;
        void Error(std::string_view message) const;
        /// Reports every attribute that is not in the space-separated list.
        void Allow(std::string_view attributes) const;

        const Node* xml = nullptr;
    };

    /// Every element written for one clip or state, the most basic first.
    struct Entry {
        /// The last element that gives the attribute; an empty node, which answers with fallbacks, if none does.
        Element Giving(const char* attribute) const;

        std::string name;
        bool isState = false;
        std::vector<Element> nodes;
    };
    struct Layer {
        const Entry* Find(std::string_view entryName) const;

        std::string name;
        float weight = 1;
        bool additive = false;
        Element defaultGiver;
        std::vector<Entry> entries;
        std::vector<Element> always;
    };
    struct Contents {
        std::string prefix;
        std::vector<Element> parameters;
        std::vector<Layer> layers{1};
    };

    const Contents& Read(const std::string& path);
    const Contents& Read(const std::string& name, std::optional<Node> file);

private:
    void AddTo(Layer& layer, const Element& node);
    void AddLayer(Contents& contents, const Element& node);

    std::deque<Node> files_;
    std::map<std::string, Contents> contents_;
};

/// The trimmed, non-empty pieces of `text` between any of `separators`.
std::vector<std::string> SplitRigList(std::string_view text, std::string_view separators);
