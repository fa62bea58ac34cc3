/*
 * Assembles one bank of ROM help texts. BuildHelpBank writes a table with one address per
 * help-table entry of the bank, each pointing to a page's field help table or to a shared empty
 * one, then appends each page that HelpBankBuilder::Page emits: a table of text addresses indexed
 * by help number, the texts each ending in kEnd, and the subs each ending in kReturn. All pieces
 * take label ids from one builder counter, so appending keeps ids unique and a single Link fills
 * every address. Errors go to the caller's list.
 */
#include "firmware/romasm/help_codegen.h"

#include <map>

#include "firmware/romasm/code_buffer.h"
#include "firmware/romasm/select_table.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

class HelpBankBuilder {
 public:
  HelpBankBuilder(Language lang, std::vector<std::string>& errors) : lang_(lang), errors_(errors) {}

  // One counter serves the whole bank, so label ids never clash between appended pages.
  int NewLabel() { return nextLabel_++; }

  // One page's field help table, texts and subs; `tableLabel` at its start.
  CodeBuffer Page(const HelpPageInput& in, int tableLabel) {
    file_ = in.fileName;
    syntax_ = in.help;
    // Cleared per page: a text can call only subs from its own page's help source.
    subs_.clear();
    CodeBuffer buf;
    buf.Define(tableLabel);
    const int emptyText = NewLabel();
    std::map<int, const HelpText*> texts;
    // Example: declared help numbers 2 and 5 with texts for 2 and 7 give highest 7 and eight table
    // entries; 0, 1 and 3 to 6 point to the empty text, a lone kEnd.
    int highest = in.declared.empty() ? 0 : *in.declared.rbegin();
    if (in.help) {
      for (const HelpText& t : in.help->texts)
        if (t.language == lang_) {
          texts[t.help] = &t;
          highest = std::max(highest, t.help);
        }
      for (const HelpText& s : in.help->subs)
        if (s.language == lang_) subs_[s.name] = NewLabel();
    }
    std::map<int, int> textLabels;
    for (const auto& [h, t] : texts) textLabels[h] = NewLabel();
    for (int h = 0; h <= highest; ++h) {
      auto it = textLabels.find(h);
      buf.Ref(it != textLabels.end() ? it->second : emptyText, 0);
    }
    buf.Define(emptyText);
    buf.Byte(rom::kEnd, 0);
    for (const auto& [h, t] : texts) {
      buf.Define(textLabels[h]);
      Body(t->body, buf, false);
      buf.Byte(rom::kEnd, t->line);
    }
    if (in.help) {
      for (const HelpText& s : in.help->subs) {
        if (s.language != lang_) continue;
        buf.Define(subs_[s.name]);
        Body(s.body, buf, true);
        buf.Byte(rom::kReturn, s.line);
      }
    }
    return buf;
  }

  void Error(int line, const std::string& m) {
    // With a parsed help source, its ErrorAt places the message; otherwise the file name and line
    // do.
    errors_.push_back(syntax_ ? syntax_->ErrorAt(line, m) : ErrorAt(file_, line, m));
  }

 private:
  int SubLabel(const std::string& name, int line) {
    auto it = subs_.find(name);
    if (it != subs_.end()) return it->second;
    Error(line,
          "unknown sub '" + name + "' (no @sub " + name + (lang_ == Language::German ? " de)" : " en)"));
    // -1 marks an unknown sub; Call checks for it.
    return -1;
  }

  void Body(const HelpBody& body, CodeBuffer& buf, bool inSub) {
    for (const HelpNode& n : body) {
      switch (n.kind) {
        case HelpNode::Kind::Chars:
          for (char c : n.bytes) buf.Byte(static_cast<unsigned char>(c), n.line);
          break;
        case HelpNode::Kind::Break:
          buf.Byte(rom::kLineBreak, n.line);
          break;
        case HelpNode::Kind::Select:
          Select(n, buf, inSub);
          break;
        case HelpNode::Kind::SelectCall:
        case HelpNode::Kind::Call:
          Call(n, buf, inSub);
          break;
      }
    }
  }

  void Select(const HelpNode& n, CodeBuffer& buf, bool inSub) {
    std::vector<SelectBranch> branches;
    for (const HelpBranch& b : n.branches) branches.push_back({b.values, b.isElse});
    std::vector<int> table;
    std::string problem;
    // The table maps each selector value to a branch index; on a problem nothing is emitted for
    // this select.
    if (!MakeSelectTable(branches, table, problem)) {
      Error(n.line, problem);
      return;
    }
    std::vector<int> labels;
    for (size_t b = 0; b < n.branches.size(); ++b) labels.push_back(NewLabel());
    const int after = NewLabel();
    // Layout: kSelect, variable word, table length word, one address per table slot; then the
    // branches, each except the last ending in a jump past them, while the last falls through.
    buf.Byte(rom::kSelect, n.line);
    buf.Word(n.variable, n.line);
    buf.Word(static_cast<int>(table.size()), n.line);
    for (int b : table) buf.Ref(labels[b], n.line);
    for (size_t b = 0; b < n.branches.size(); ++b) {
      buf.Define(labels[b]);
      Body(n.branches[b].body, buf, inSub);
      if (b + 1 < n.branches.size()) {
        buf.Byte(rom::kJump, n.line);
        buf.Ref(after, n.line);
      }
    }
    buf.Define(after);
  }

  void Call(const HelpNode& n, CodeBuffer& buf, bool inSub) {
    // A call keeps one return address, so a sub cannot itself call.
    if (inSub) {
      Error(n.line, "a sub cannot call a sub: the help text keeps one return point");
      return;
    }
    std::vector<int> targets;
    for (const std::string& name : n.names) targets.push_back(SubLabel(name, n.line));
    // Every unknown name is reported before the call is dropped.
    for (int t : targets)
      if (t < 0) return;
    const int ret = NewLabel();
    // kCall stores the return address and the first target only; kSelectCall adds the variable, a
    // count and every target. The return label directly follows, so execution resumes there.
    if (n.kind == HelpNode::Kind::Call) {
      buf.Byte(rom::kCall, n.line);
      buf.Ref(ret, n.line);
      buf.Ref(targets[0], n.line);
    } else {
      buf.Byte(rom::kSelectCall, n.line);
      buf.Ref(ret, n.line);
      buf.Word(n.variable, n.line);
      buf.Word(static_cast<int>(targets.size()), n.line);
      for (int t : targets) buf.Ref(t, n.line);
    }
    buf.Define(ret);
  }

  Language lang_;
  std::vector<std::string>& errors_;
  std::string file_;
  const HelpSyntax* syntax_ = nullptr;
  std::map<std::string, int> subs_;
  int nextLabel_ = 1;
};

}  // namespace

bool BuildHelpBank(int bankNo, const std::vector<HelpPageInput>& pages, Language language,
                   std::vector<uint8_t>& bank, std::vector<std::string>& errors) {
  // Only errors added from here on decide the result.
  const size_t before = errors.size();
  HelpBankBuilder builder(language, errors);
  CodeBuffer buf;
  const int entries = rom::HelpTableEntries(bankNo);
  // -1 marks entries no page fills; they point to the empty table.
  std::vector<int> tableLabels(entries, -1);
  const int emptyTable = builder.NewLabel(), emptyText = builder.NewLabel();
  for (const HelpPageInput& p : pages) {
    const int entry = rom::HelpTableEntry(p.page);
    if (rom::HelpBank(p.page) == bankNo && entry >= 0 && entry < entries)
      tableLabels[entry] = builder.NewLabel();
  }
  // The empty table holds a single address, pointing at a lone kEnd.
  for (int e = 0; e < entries; ++e) buf.Ref(tableLabels[e] >= 0 ? tableLabels[e] : emptyTable, 0);
  buf.Define(emptyTable);
  buf.Ref(emptyText, 0);
  buf.Define(emptyText);
  buf.Byte(rom::kEnd, 0);
  for (const HelpPageInput& p : pages) {
    if (rom::HelpBank(p.page) != bankNo) continue;
    buf.Append(builder.Page(p, tableLabels[rom::HelpTableEntry(p.page)]));
  }
  // The bank is linked at the bank window start; a label still open here was never defined by this
  // code.
  for (const CodeBuffer::Reference& r : buf.Link(rom::kBankWindowStart))
    errors.push_back("help bank " + std::to_string(bankNo) + ": internal label " + std::to_string(r.label) +
                     " left open");
  // Unused space is 0xFF; the bank is filled even when the code is too large.
  bank.assign(rom::kBankSize, 0xFF);
  if (static_cast<int>(buf.size()) > rom::kBankSize) {
    errors.push_back("the help texts of bank " + std::to_string(bankNo) + " take " +
                     std::to_string(buf.size()) + " bytes, more than the bank's " +
                     std::to_string(rom::kBankSize));
    return false;
  }
  std::copy(buf.bytes.begin(), buf.bytes.end(), bank.begin());
  // True only when this bank added no errors.
  return errors.size() == before;
}

}  // namespace di1::romasm
