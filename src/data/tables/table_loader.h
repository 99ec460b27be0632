#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "data/tables/table_row.h"

/// Reads design documents into the table singletons, which must exist. docs/tables.md describes the documents. Every
/// method throws TableError at the first fault.
class TableLoader {
public:
    /// `file` is a path within the content.
    void LoadFile(const std::string& file);
    /// The root's name says which table it adds to; an unknown one is ignored.
    void Load(Node document);
    /// Once everything is loaded: checks that what the rows refer to exists, and the starting items too.
    void CheckReferences() const;
    /// The attributes of everything loaded so far that change nothing: they state what their rows would have had
    /// without them, or nothing reads them.
    const std::vector<std::string>& Repeats() const { return repeats_; }

private:
    void LoadStage(const TableRow& element);
    void LoadDungeon(const TableRow& element);
    void LoadPlayer(const TableRow& element);
    void LoadCar(const TableRow& element);

    /// Has `CheckReferences` look for the key in the table, which another document may yet add it to.
    template <class Table, class Key>
    void Expect(const Table& table, Key key, const TableRow& element, std::string attribute, std::string what);

    /// Kept for the sake of the checks, whose rows point into them.
    std::list<Node> documents_;
    std::vector<std::function<void()>> checks_;
    std::vector<std::string> repeats_;
};
