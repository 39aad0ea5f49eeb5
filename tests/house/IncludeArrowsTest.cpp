// Every include between folders of src/ must be one that src/README.md allows: a folder includes
// itself, what its row lists under "may include", or what a row of the seams table names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The build has to define HATCH_SOURCE_DIR as a string literal. Paths found below this folder are
// made relative to it before they are compared with the tables.
const fs::path kSrc = fs::path(HATCH_SOURCE_DIR) / "src";

// Splits a Markdown table row at its bars, so "| `a/` | text | `b/` |" gives three cells with
// their spaces kept.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    std::getline(in, cell, '|');  // before the first bar
    while (std::getline(in, cell, '|')) cells.push_back(cell);
    // Blanks or a carriage return after the closing bar would count as one more cell. In a line
    // that ends right at its bar, an empty last column is dropped too, so such a column needs some
    // text for the row to count as three cells.
    if (!cells.empty() && cells.back().find_first_not_of(" \t\r") == std::string::npos) cells.pop_back();
    return cells;
}

// Collects the names in backticks that consist of lower-case letters and slashes and end in a
// slash. Other words in the cell are passed over, so notes may stand beside the folders.
std::vector<std::string> Folders(const std::string& cell) {
    static const std::regex quoted("`([a-z/]+/)`");
    std::vector<std::string> out;
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

// Holds the two tables of the README. Paths are compared by their beginning, and the closing slash
// in each name keeps "core/" from matching a folder such as "coreutils/".
struct Rules {
    std::map<std::string, std::vector<std::string>> mayInclude;  // folder -> allowed prefixes
    std::vector<std::pair<std::string, std::vector<std::string>>> seams;

    // The layer folder a path lies in: the longest folder of the table that prefixes it.
    std::string FolderOf(const std::string& path) const {
        // If both "platform/" and "platform/engine/" were listed, platform/engine/World.cpp would
        // belong to the second. The result is empty when no listed folder fits.
        std::string best;
        for (const auto& [folder, allowed] : mayInclude)
            if (path.rfind(folder, 0) == 0 && folder.size() > best.size()) best = folder;
        return best;
    }

    // Tries the rules in turn: own folder, the layer's list, then the seams. One match is enough.
    bool Allows(const std::string& file, const std::string& include) const {
        const std::string from = FolderOf(file);
        // A file outside the listed folders passes here, and TheReadmeNamesEveryFolder is the test
        // that reports it. The check also ensures that the at() below finds its key.
        if (from.empty() || include.rfind(from, 0) == 0) return true;
        for (const auto& prefix : mayInclude.at(from))
            if (include.rfind(prefix, 0) == 0) return true;
        // A seam is matched against the file's path and not its layer, so it can open a way for
        // part of a layer or a single subfolder. The search goes on after a seam without a fitting
        // target, as a later row may name the same folder.
        for (const auto& [seamFrom, targets] : seams) {
            if (file.rfind(seamFrom, 0) != 0) continue;
            for (const auto& to : targets)
                if (include.rfind(to, 0) == 0) return true;
        }
        return false;
    }
};

// If the README cannot be opened, both tables stay empty, which the first test reports.
Rules ReadRules() {
    std::ifstream in(kSrc / "README.md");
    Rules rules;
    std::string line, section;
    while (std::getline(in, line)) {
        // A "###" heading does not match, so subsections stay in the section they belong to.
        if (line.rfind("## ", 0) == 0) section = line;
        // Only rows whose first cell starts with a backtick count, which leaves out the header and
        // the line of dashes.
        if (line.rfind("| `", 0) != 0) continue;
        const auto cells = Cells(line);
        if (section.find("Layers") != std::string::npos && cells.size() == 3) {
            // A row may name several folders, and each gets the whole list from the third cell.
            // Seams take their targets from the second cell instead.
            for (const auto& folder : Folders(cells[0])) rules.mayInclude[folder] = Folders(cells[2]);
        } else if (section.find("Seams") != std::string::npos && cells.size() == 3) {
            for (const auto& from : Folders(cells[0])) rules.seams.emplace_back(from, Folders(cells[1]));
        }
    }
    return rules;
}

// The names get a closing slash so that they can be matched against the start of an include.
std::vector<std::string> TopFolders() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(kSrc))
        if (entry.is_directory()) out.push_back(entry.path().filename().string() + "/");
    return out;
}

}  // namespace

TEST(IncludeArrows, TheReadmeNamesEveryFolder) {
    const Rules rules = ReadRules();
    ASSERT_FALSE(rules.mayInclude.empty()) << "no layer table in src/README.md";
    ASSERT_FALSE(rules.seams.empty()) << "no seams table in src/README.md";
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        if (!entry.is_regular_file()) continue;
        // generic_string writes forward slashes on every platform, as the tables and the includes
        // do.
        const std::string rel = fs::relative(entry.path(), kSrc).generic_string();
        if (rel.find('/') == std::string::npos) continue;  // the README itself
        EXPECT_FALSE(rules.FolderOf(rel).empty()) << rel << " lies in no folder of the layer table";
    }
}

TEST(IncludeArrows, EveryIncludeBetweenFoldersIsAllowed) {
    const Rules rules = ReadRules();
    const auto tops = TopFolders();
    // Only quoted includes match. System headers in angle brackets and lines that begin with a
    // comment sign are left out.
    static const std::regex include_line(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    // The set lists a repeated include once and sorts the report, since the order of a directory
    // walk is not specified.
    std::set<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(kSrc)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string rel = fs::relative(entry.path(), kSrc).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include_line)) continue;
            const std::string target = m[1];
            // A quoted include that does not begin with a top folder of src/ is not subject to the
            // tables.
            const bool inTree = std::any_of(tops.begin(), tops.end(),
                                            [&](const std::string& t) { return target.rfind(t, 0) == 0; });
            if (inTree && !rules.Allows(rel, target)) faults.insert(rel + " -> " + target);
        }
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << "includes that src/README.md does not allow:" << all;
}

TEST(IncludeArrows, AnUpwardIncludeIsCaught) {
    // The checker itself: a lower folder reaching a higher one is refused, a seam is let through.
    const Rules rules = ReadRules();
    // Allows compares text alone, so these paths serve as examples whether or not such files
    // exist.
    EXPECT_FALSE(rules.Allows("library/TimeManager.cpp", "economy/wallet/MoneyManager.h"));
    EXPECT_FALSE(rules.Allows("platform/engine/World.cpp", "platform/tween/Tween.h"));
    EXPECT_FALSE(rules.Allows("core/save/SaveManager.cpp", "ui/framework/WindowManager.h"));
    // The target is the same as in the line above. What lets it through is where the including
    // file lies.
    EXPECT_TRUE(rules.Allows("core/startup/WinTool.cpp", "ui/framework/WindowManager.h"));
    EXPECT_TRUE(rules.Allows("economy/shop/EggShop.cpp", "core/save/SaveManager.h"));
}
