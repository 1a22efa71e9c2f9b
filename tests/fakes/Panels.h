// Stand-ins for the printed panels: one that keeps pages of lines, one that
// keeps a transcript of every clear and print.
#pragma once

#include <string>
#include <vector>

#include "model/Messages.h"

namespace maze::testing {

// Every clear starts a new page; a page holds the printed lines.
class FakePanel : public TextPanel {
public:
    void clear() override { pages.emplace_back(); }
    void print(const std::string& text, bool stayOnLine = false) override
    {
        std::string rest = text;
        for (auto at = rest.find("\r\n"); at != std::string::npos; at = rest.find("\r\n")) {
            pending_ += rest.substr(0, at);
            endLine();
            rest.erase(0, at + 2);
        }
        pending_ += rest;
        if (!stayOnLine) {
            endLine();
        }
    }
    const std::vector<std::string>& lines() const { return pages.back(); }

    std::vector<std::vector<std::string>> pages{{}};

private:
    void endLine()
    {
        pages.back().push_back(pending_);
        pending_.clear();
    }
    std::string pending_;
};

// Every clear and print in order, plus the lines as the panel shows them.
class RecordingPanel : public TextPanel {
public:
    void clear() override
    {
        transcript.push_back("clear");
        lines.clear();
        open_ = false;
    }
    void print(const std::string& text, bool stayOnLine = false) override
    {
        transcript.push_back((stayOnLine ? "print+ " : "print ") + text);
        if (!open_) {
            lines.emplace_back();
        }
        lines.back() += text;
        open_ = stayOnLine;
    }

    std::vector<std::string> transcript;
    std::vector<std::string> lines;

private:
    bool open_ = false;
};

}  // namespace maze::testing
