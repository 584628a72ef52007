/*
 * Turns a dialog request into the argument vector of one helper program, and that helper's exit
 * code and output back into an answer. Nothing here keeps state or starts a process. Each argument
 * is its own vector element, so spaces in titles or names need no quoting.
 */
#include "platform/dialogs/DialogCommand.h"

namespace dialogs {

namespace {

// A separator goes in only once the result has text, so leading empty parts add none; "*.png" and
// "*.jpg" with a space give "*.png *.jpg".
std::string joined(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += sep;
        out += p;
    }
    return out;
}

std::vector<std::string> zenity(const DialogRequest& r) {
    std::vector<std::string> argv = {"zenity", "--file-selection"};
    // Joined with '=', the title stays a value even when it starts with '-'.
    if (!r.title.empty()) argv.push_back("--title=" + r.title);
    if (r.kind == DialogRequest::Kind::Save) {
        argv.push_back("--save");
        argv.push_back("--confirm-overwrite");
        if (!r.suggestedName.empty()) argv.push_back("--filename=" + r.suggestedName);
    }
    // zenity's filter form: "NAME | PATTERN1 PATTERN2".
    for (const auto& f : r.filters)
        if (!f.patterns.empty()) argv.push_back("--file-filter=" + f.description + " | " + joined(f.patterns, " "));
    return argv;
}

std::vector<std::string> kdialog(const DialogRequest& r) {
    bool save = r.kind == DialogRequest::Kind::Save;
    std::vector<std::string> argv = {"kdialog"};
    if (!r.title.empty()) {
        argv.push_back("--title");
        argv.push_back(r.title);
    }
    argv.push_back(save ? "--getsavefilename" : "--getopenfilename");
    // The start folder or file, then the filter list: "PATTERNS|NAME" lines.
    // A name starting with '-' would be read as an option: it is given as ./name.
    std::string start = save && !r.suggestedName.empty() ? r.suggestedName : ".";
    // An empty name has already become ".", so front() has a character to read; "-a.json" turns
    // into "./-a.json".
    if (start.front() == '-') start = "./" + start;
    argv.push_back(start);
    std::vector<std::string> filters;
    for (const auto& f : r.filters)
        if (!f.patterns.empty()) filters.push_back(joined(f.patterns, " ") + "|" + f.description);
    if (!filters.empty()) argv.push_back(joined(filters, "\n"));
    return argv;
}

}  // namespace

std::vector<std::string> dialogCommand(DialogHelper helper, const DialogRequest& request) {
    return helper == DialogHelper::Zenity ? zenity(request) : kdialog(request);
}

DialogAnswer dialogAnswer(int exitCode, const std::string& output) {
    if (exitCode == 1) return DialogAnswer::cancelled();
    if (exitCode != 0) return DialogAnswer::failed("the dialog helper failed (exit code " + std::to_string(exitCode) + ")");
    std::string path = output;
    // Only the line ending goes, first '\n' and then '\r', so "a.json\r\n" gives "a.json" and
    // spaces in the name survive.
    if (!path.empty() && path.back() == '\n') path.pop_back();
    if (!path.empty() && path.back() == '\r') path.pop_back();
    if (path.empty()) return DialogAnswer::failed("the dialog helper gave no file");
    return DialogAnswer::chosen(std::move(path));
}

}  // namespace dialogs
