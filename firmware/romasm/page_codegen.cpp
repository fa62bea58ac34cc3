/*
 * Turns a parsed page into byte code for one language while tracking the output position: a cell
 * count from the start of the page, or from the start of the sub for sub bodies. Run generates
 * every sub first, so that each call site can add the cells that sub shows. It then emits the
 * body, an end byte if the body falls through, and the sub code behind it. GenNode dispatches each
 * statement to helpers that share one Context. Labels are scoped by block id and resolved through
 * CodeBuffer references, and errors are collected while generation goes on.
 */
#include "firmware/romasm/page_codegen.h"

#include <algorithm>
#include <map>
#include <optional>

#include "firmware/romasm/select_table.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

// One Generator serves one page in one language; its sub table, label table, help numbers, field
// limits and id counters last for the whole Run.
class Generator {
 public:
  Generator(const SourceText& src, Language lang, std::vector<std::string>& errors)
      : src_(src), lang_(lang), errors_(errors) {}

  // Subs are generated before the body because Call and SelectCall read SubInfo::cells, which
  // exists only after a sub's body has been generated; a sub may therefore be called before its
  // definition in the source.
  GeneratedPage Run(const PageSyntax& page) {
    GeneratedPage out;
    std::vector<CodeBuffer> subCode;
    for (const Node& sub : page.subs) subCode.push_back(GenerateSub(sub));

    // The body starts at output position 0 in a label block of its own.
    Context ctx{&out.code, 0, false, NewBlock()};
    GenBlock(page.body, ctx);
    if (ctx.pos) out.code.Byte(rom::kEnd, page.body.empty() ? 1 : LastLine(page.body));
    // Sub code lies behind the body's end byte, so it is entered only through calls.
    for (const CodeBuffer& c : subCode) out.code.Append(c);
    // Undefined labels are checked only after every block is generated, since a jump may come
    // before its label.
    CheckLabels();
    out.helpNumbers = help_;
    out.fields = fields_;
    return out;
  }

 private:
  // State threaded through one block: buf is the buffer being written, block scopes label names,
  // and reportedUnreachable keeps a run of dead statements to a single error.
  struct Context {
    CodeBuffer* buf;
    std::optional<int> pos;  // output position; none where no path arrives
    bool inSub;
    int block;
    bool reportedUnreachable = false;
  };
  // cells is set only once the sub's body has been generated and its end is reachable; callers
  // skip a sub without it, because its error was already reported.
  struct SubInfo {
    int label = 0;
    std::optional<int> cells;
    SourcePlace place;
  };
  // Created by whichever label or jump names it first; pos is the output position every path must
  // arrive with, and firstJump locates the error for a label that is never defined.
  struct LabelInfo {
    int id = 0;
    bool defined = false;
    std::optional<int> pos;
    std::optional<SourcePlace> firstJump;
  };

  // The place's note is appended to every message.
  void Error(const SourcePlace& p, const std::string& m) {
    errors_.push_back(ErrorAt(src_.fileName, p.line, m + p.note));
  }
  // Ids start at 1 because LabelFor treats id 0 as not yet assigned.
  int NewLabel() { return nextLabel_++; }
  int NewBlock() { return nextBlock_++; }
  // Precondition: b is not empty.
  static int LastLine(const Block& b) { return b.back().place.line; }

  // ------------------------------------------------------------ routines
  CodeBuffer GenerateSub(const Node& sub) {
    // A sub counts from position 0, so cells holds only what the sub itself shows. A second sub
    // with the same name is rejected and gets an empty buffer, keeping the first definition's
    // entry.
    CodeBuffer buf;
    if (subs_.count(sub.name)) {
      Error(sub.place, "sub '" + sub.name + "' defined twice");
      return buf;
    }
    SubInfo& info = subs_[sub.name];
    info.label = NewLabel();
    info.place = sub.place;
    buf.Define(info.label);
    Context ctx{&buf, 0, true, NewBlock()};
    GenBlock(sub.body, ctx);
    // A sub whose every path ends in a jump has no length to add at a call site, so it gets no
    // cells.
    if (!ctx.pos) {
      Error(sub.place, "sub '" + sub.name + "' never reaches its end");
      return buf;
    }
    // width pads a shorter sub with blanks so that differing subs can share a selectcall: width 8
    // with 5 cells shown adds 3 blanks, and cells becomes 8.
    if (sub.width) {
      if (*ctx.pos > *sub.width)
        Error(sub.place, "sub '" + sub.name + "' shows " + std::to_string(*ctx.pos) +
                             " cells, more than its width " + std::to_string(*sub.width));
      else
        Blanks(ctx, *sub.width - *ctx.pos, sub.place.line);
    }
    // The return byte follows the padding, so the blanks are shown before control goes back.
    buf.Byte(rom::kReturn, sub.place.line);
    info.cells = ctx.pos;
    return buf;
  }

  // ------------------------------------------------------------ statements
  void GenBlock(const Block& block, Context& ctx) {
    for (const Node& n : block) GenNode(n, ctx);
  }

  // Precondition: ctx.pos is set. Each blank is one cell.
  void Blanks(Context& ctx, int count, int line) {
    for (int i = 0; i < count; ++i) ctx.buf->Byte(' ', line);
    *ctx.pos += count;
  }

  void Chars(Context& ctx, const std::string& text, int line) {
    for (char c : text) ctx.buf->Byte(static_cast<unsigned char>(c), line);
    *ctx.pos += static_cast<int>(text.size());
  }

  // Language blocks are handled first and skip the reachability check. A block for the other
  // language produces nothing, and one for this language is generated inline in the same Context,
  // so its labels belong to the enclosing block.
  void GenNode(const Node& n, Context& ctx) {
    const int line = n.place.line;
    if (n.kind == Node::Kind::Lang) {
      if (n.language == lang_) GenBlock(n.body, ctx);
      return;
    }
    // Without a position, no path reaches this node; only a label can restart the flow, since a
    // jump may land on it. Only the first dead statement is reported.
    if (!ctx.pos && n.kind != Node::Kind::Label) {
      if (!ctx.reportedUnreachable) Error(n.place, "this is never reached (it follows a 'stop' or 'jump')");
      ctx.reportedUnreachable = true;
      return;
    }
    CodeBuffer& buf = *ctx.buf;
    switch (n.kind) {
      case Node::Kind::Text:
        Chars(ctx, n.text.For(lang_), line);
        break;
      case Node::Kind::At: {
        // Inside a sub the position is relative to the sub's start, so an absolute screen cell
        // cannot be reached by padding.
        if (ctx.inSub) {
          Error(n.place, "'at' is not allowed in a sub (it is called from different positions); use 'space'");
          break;
        }
        // Cells are counted row by row: row 2 column 5 is 2 * kScreenColumns + 5. The output can
        // only be padded forward, never moved back.
        const int target = static_cast<int>(n.a * rom::kScreenColumns + n.b);
        if (target < *ctx.pos) {
          Error(n.place, "the output is already at row " + std::to_string(*ctx.pos / rom::kScreenColumns) +
                             " column " + std::to_string(*ctx.pos % rom::kScreenColumns) + ", past row " +
                             std::to_string(n.a) + " column " + std::to_string(n.b));
          break;
        }
        Blanks(ctx, target - *ctx.pos, line);
        break;
      }
      case Node::Kind::Space:
        Blanks(ctx, static_cast<int>(n.a), line);
        break;
      // A num declares its one variable as a value list of one, then shows it in its format.
      case Node::Kind::Num:
        buf.Byte(rom::kDeclareValues, line);
        buf.Byte(1, line);
        buf.Word(n.vars[0].address, line);
        ShowValue(n, ctx);
        break;
      case Node::Kind::Values:
        // The count is written as a single byte.
        if (n.vars.size() > 255) {
          Error(n.place, "too many variables in one 'values'");
          break;
        }
        buf.Byte(rom::kDeclareValues, line);
        buf.Byte(static_cast<int>(n.vars.size()), line);
        for (const Variable& v : n.vars) buf.Word(v.address, line);
        break;
      case Node::Kind::Show:
        ShowValue(n, ctx);
        break;
      case Node::Kind::Field:
      case Node::Kind::Fields:
        Fields(n, ctx);
        break;
      // The slot byte is kFirstTextSlot plus the slot number, then width blanks and an end byte;
      // only the blanks count as cells.
      case Node::Kind::Slot:
        buf.Byte(rom::kFirstTextSlot + static_cast<int>(n.a), line);
        for (long long i = 0; i < n.b; ++i) buf.Byte(' ', line);
        buf.Byte(rom::kTextSlotEnd, line);
        *ctx.pos += static_cast<int>(n.b);
        break;
      case Node::Kind::Select:
        Select(n, ctx);
        break;
      case Node::Kind::SelectCall:
        SelectCall(n, ctx);
        break;
      case Node::Kind::Call:
        Call(n, ctx);
        break;
      case Node::Kind::Label:
        Label(n, ctx);
        break;
      case Node::Kind::Jump:
        Jump(n, ctx);
        break;
      case Node::Kind::Stop:
        if (ctx.inSub) {
          Error(n.place, "'stop' is not allowed in a sub");
          break;
        }
        buf.Byte(rom::kEnd, line);
        // Nothing falls through a stop; clearing the flag lets the next dead statement be
        // reported.
        ctx.pos.reset();
        ctx.reportedUnreachable = false;
        break;
      // Lang was handled above; Sub nodes live in page.subs and are generated by GenerateSub.
      case Node::Kind::Lang:
      case Node::Kind::Sub:
        break;
    }
  }

  // The format is checked before any byte is written, so a bad format leaves no partial
  // instruction; its characters are then copied as they are, up to kFormatEnd.
  void ShowValue(const Node& n, Context& ctx) {
    std::string problem;
    const int cells = NumberFormatCells(n.format, problem);
    if (cells < 0) {
      Error(n.place, problem);
      return;
    }
    ctx.buf->Byte(rom::kShowValue, n.place.line);
    for (char c : n.format) ctx.buf->Byte(static_cast<unsigned char>(c), n.place.line);
    ctx.buf->Byte(rom::kFormatEnd, n.place.line);
    *ctx.pos += cells;
  }

  // Every field is resolved and checked before the instruction is written, so the instruction is
  // emitted only when all fields pass.
  void Fields(const Node& n, Context& ctx) {
    struct Resolved {
      int row, col, width, help;
    };
    std::vector<Resolved> attrs;
    for (const FieldSpec& f : n.fields) {
      Resolved r{0, 0, f.width.value_or(0), f.help};
      // A text field is as wide as its text in the current language, so the two languages can give
      // it different widths.
      if (f.text) r.width = static_cast<int>(f.text->For(lang_).size());
      if (f.row) {
        r.row = *f.row, r.col = *f.col;
      } else if (ctx.inSub) {
        Error(f.place, "a field in a sub needs 'at ROW COL'");
        return;
      } else if (*ctx.pos >= rom::kScreenCells) {
        Error(f.place, "the output position is past the screen; give the field 'at ROW COL'");
        return;
      } else {
        // Without 'at' the field sits at the output position: position p gives row p /
        // kScreenColumns and column p % kScreenColumns.
        r.row = *ctx.pos / rom::kScreenColumns, r.col = *ctx.pos % rom::kScreenColumns;
      }
      if (r.width < 1 || r.width > rom::kScreenColumns) {
        Error(f.place, "a field is 1..20 cells wide (this one " + std::to_string(r.width) + ")");
        return;
      }
      if (r.col + r.width > rom::kScreenColumns) {
        Error(f.place, "the field runs past the end of row " + std::to_string(r.row) + " (column " +
                           std::to_string(r.col) + ", width " + std::to_string(r.width) + ")");
        return;
      }
      // The variable is a word at address and address + 1, so the address must leave room for the
      // second byte.
      if (f.var.address > 0xFFFE) {
        Error(f.place, "a field's variable is a word; 0xFFFF has no room for one");
        return;
      }
      attrs.push_back(r);
      help_.insert(f.help);
      fields_.push_back({f.var.address, f.help, static_cast<int>(f.low), static_cast<int>(f.high)});
    }
    const int line = n.place.line;
    CodeBuffer& buf = *ctx.buf;
    // Layout: the declare byte, the count, four bytes per field (row, column, width, help), then
    // three words per field (address, lowest, highest) in the same order.
    buf.Byte(rom::kDeclareFields, line);
    buf.Byte(static_cast<int>(attrs.size()), line);
    for (const Resolved& r : attrs) {
      buf.Byte(r.row, line);
      buf.Byte(r.col, line);
      buf.Byte(r.width, line);
      buf.Byte(r.help, line);
    }
    for (const FieldSpec& f : n.fields) {
      buf.Word(f.var.address, line);
      buf.Word(static_cast<int>(f.low), line);
      buf.Word(static_cast<int>(f.high), line);
    }
    // Only a single 'field' with text shows that text and so advances the position; a width-only
    // field leaves the position unchanged.
    if (n.kind == Node::Kind::Field && n.fields[0].text) Chars(ctx, n.fields[0].text->For(lang_), line);
  }

  // The branch of each selector value 0..count-1; false after an error.
  bool BranchTable(const Node& n, std::vector<int>& table) {
    // MakeSelectTable sees only the values and else flag of each branch; the entries it writes are
    // indices into n.branches.
    std::vector<SelectBranch> branches;
    for (const Branch& b : n.branches) branches.push_back({b.values, b.isElse});
    std::string problem;
    if (MakeSelectTable(branches, table, problem)) return true;
    Error(n.place, problem);
    return false;
  }

  // Writes the selector address, the entry count, then one reference per selector value to its
  // branch's label; several values may share one label.
  void SelectHeader(const Node& n, CodeBuffer& buf, const std::vector<int>& table,
                    const std::vector<int>& branchLabels) {
    const int line = n.place.line;
    buf.Word(n.vars[0].address, line);
    buf.Word(static_cast<int>(table.size()), line);
    for (int b : table) buf.Ref(branchLabels[b], line, n.place.note);
  }

  // Each branch is generated into a buffer of its own, starting from the current position, so
  // every branch's end position is known before any padding.
  void Select(const Node& n, Context& ctx) {
    std::vector<int> table;
    if (!BranchTable(n, table)) return;
    std::vector<CodeBuffer> code(n.branches.size());
    std::vector<std::optional<int>> ends(n.branches.size());
    std::vector<int> labels;
    std::optional<int> longest;
    for (size_t b = 0; b < n.branches.size(); ++b) {
      labels.push_back(NewLabel());
      code[b].Define(labels[b]);
      // Each branch is a block of its own: a jump cannot leave it.
      Context branch{&code[b], ctx.pos, ctx.inSub, NewBlock()};
      GenBlock(n.branches[b].body, branch);
      ends[b] = branch.pos;
      if (branch.pos && (!longest || *branch.pos > *longest)) longest = branch.pos;
    }
    // Pad every branch that reaches the end to the longest one, so that
    // whatever follows the select lands in the same place on every path.
    const int after = NewLabel();
    // The last branch needs no jump because the after label directly follows its code. Example:
    // branches ending at 12 and 15 give the first 3 blanks, and the position after the select is
    // 15.
    for (size_t b = 0; b < n.branches.size(); ++b) {
      if (!ends[b]) continue;
      Context pad{&code[b], ends[b], ctx.inSub, ctx.block};
      Blanks(pad, *longest - *ends[b], n.branches[b].place.line);
      if (b + 1 < n.branches.size()) {
        code[b].Byte(rom::kJump, n.branches[b].place.line);
        code[b].Ref(after, n.branches[b].place.line);
      }
    }
    CodeBuffer& buf = *ctx.buf;
    buf.Byte(rom::kSelect, n.place.line);
    SelectHeader(n, buf, table, labels);
    for (const CodeBuffer& c : code) buf.Append(c);
    buf.Define(after);
    ctx.pos = longest;
    // If no branch reaches its end, the code after the select is dead until a label.
    if (!ctx.pos) ctx.reportedUnreachable = false;
  }

  const SubInfo* FindSub(const std::string& name, const SourcePlace& place) {
    auto it = subs_.find(name);
    if (it == subs_.end()) {
      Error(place, "unknown sub '" + name + "'");
      return nullptr;
    }
    return &it->second;
  }

  // All subs of a selectcall must show the same number of cells, so the position after the call is
  // the same whatever value the selector holds.
  void SelectCall(const Node& n, Context& ctx) {
    if (ctx.inSub) {
      Error(n.place, "a sub cannot use 'selectcall': the script keeps one return point");
      return;
    }
    std::vector<int> table;
    if (!BranchTable(n, table)) return;
    std::vector<int> labels;
    std::optional<int> cells;
    for (const Branch& b : n.branches) {
      const SubInfo* sub = FindSub(b.sub, b.place);
      if (!sub || !sub->cells) return;
      if (cells && *cells != *sub->cells) {
        Error(b.place, "the subs of a selectcall must show the same number of cells ('" + b.sub + "' shows " +
                           std::to_string(*sub->cells) + ", an earlier one " + std::to_string(*cells) +
                           "); give them 'width'");
        return;
      }
      cells = sub->cells;
      labels.push_back(sub->label);
    }
    const int ret = NewLabel();
    CodeBuffer& buf = *ctx.buf;
    buf.Byte(rom::kSelectCall, n.place.line);
    // The return reference comes before the table and ret is defined right after it, so the called
    // sub comes back to the next statement.
    buf.Ref(ret, n.place.line, n.place.note);
    SelectHeader(n, buf, table, labels);
    buf.Define(ret);
    *ctx.pos += *cells;
  }

  // Writes the return point, then the sub's entry; the position grows by the sub's cells, which
  // include any width padding.
  void Call(const Node& n, Context& ctx) {
    if (ctx.inSub) {
      Error(n.place, "a sub cannot call another sub: the script keeps one return point");
      return;
    }
    const SubInfo* sub = FindSub(n.name, n.place);
    if (!sub || !sub->cells) return;
    const int ret = NewLabel();
    CodeBuffer& buf = *ctx.buf;
    buf.Byte(rom::kCall, n.place.line);
    buf.Ref(ret, n.place.line, n.place.note);
    buf.Ref(sub->label, n.place.line, n.place.note);
    buf.Define(ret);
    *ctx.pos += *sub->cells;
  }

  // Labels are keyed by block and name, so the same name in another select branch or in a sub is a
  // different label.
  LabelInfo& LabelFor(const Context& ctx, const std::string& name) {
    LabelInfo& info = labels_[{ctx.block, name}];
    if (info.id == 0) info.id = NewLabel();
    return info;
  }

  // A label reached by falling through must match the position an earlier jump recorded. An
  // unreachable label takes the position of earlier jumps, or stays unreachable if there were
  // none.
  void Label(const Node& n, Context& ctx) {
    LabelInfo& info = LabelFor(ctx, n.name);
    if (info.defined) {
      Error(n.place, "label '" + n.name + "' defined twice");
      return;
    }
    info.defined = true;
    if (ctx.pos && info.pos && *info.pos != *ctx.pos) {
      Error(n.place, "paths reach label '" + n.name + "' at different output positions (" +
                         std::to_string(*ctx.pos) + " and " + std::to_string(*info.pos) + ")");
    }
    if (ctx.pos)
      info.pos = ctx.pos;
    else
      ctx.pos = info.pos;
    ctx.reportedUnreachable = false;
    ctx.buf->Define(info.id);
  }

  // The first jump to a label records the position it arrives with; later jumps and the label
  // itself are checked against it. Nothing falls through a jump.
  void Jump(const Node& n, Context& ctx) {
    LabelInfo& info = LabelFor(ctx, n.name);
    if (info.pos && *info.pos != *ctx.pos) {
      Error(n.place, "this jump reaches label '" + n.name + "' at another output position (" +
                         std::to_string(*ctx.pos) + " instead of " + std::to_string(*info.pos) + ")");
    }
    if (!info.pos) info.pos = ctx.pos;
    if (!info.firstJump) info.firstJump = n.place;
    ctx.buf->Byte(rom::kJump, n.place.line);
    ctx.buf->Ref(info.id, n.place.line, n.place.note);
    ctx.pos.reset();
    ctx.reportedUnreachable = false;
  }

  // Only labels that some jump used are reported; a label that no jump names is allowed.
  void CheckLabels() {
    for (const auto& [key, info] : labels_)
      if (!info.defined && info.firstJump)
        Error(*info.firstJump,
              "jump to unknown label '" + key.second + "' (labels are local to their block)");
  }

  const SourceText& src_;
  Language lang_;
  std::vector<std::string>& errors_;
  std::map<std::string, SubInfo> subs_;
  std::map<std::pair<int, std::string>, LabelInfo> labels_;
  std::set<int> help_;
  std::vector<FieldLimits> fields_;
  int nextLabel_ = 1;
  int nextBlock_ = 1;
};

}  // namespace

// One cell per sign, per '#' and for the point. Example: "+##.#" has one sign, three digit places
// and a point after two of them, which gives 5. point records how many digits come before it, so
// "##." fails, while ".##" passes.
int NumberFormatCells(const std::string& format, std::string& problem) {
  int signs = 0, digits = 0;
  int point = -1;
  for (char c : format) {
    if (c == rom::kFormatSign || c == rom::kFormatMinus || c == rom::kFormatArrow) {
      // A sign after a digit or after the point is rejected, so signs can only lead.
      if (digits > 0 || point >= 0) {
        problem = "number format \"" + format + "\": sign characters (+ - >) come before the digits";
        return -1;
      }
      ++signs;
    } else if (c == rom::kFormatPoint) {
      if (point >= 0) {
        problem = "number format \"" + format + "\" has two points";
        return -1;
      }
      point = digits;
    } else if (c == '#') {
      ++digits;
    } else {
      problem =
          "number format \"" + format + "\": use + - > for signs, # for digit places and . for the point";
      return -1;
    }
  }
  // Checked after the loop, which an empty string never enters.
  if (format.empty()) {
    problem = "empty number format";
    return -1;
  }
  if (digits > rom::kMaxDigitPlaces) {
    problem = "number format \"" + format + "\" has more than " + std::to_string(rom::kMaxDigitPlaces) +
              " digit places";
    return -1;
  }
  if (point >= 0 && point >= digits) {
    problem = "number format \"" + format + "\": the point needs a digit place after it";
    return -1;
  }
  return signs + digits + (point >= 0 ? 1 : 0);
}

// Each call uses a fresh Generator, so label ids, subs and help numbers start over for every page
// and language.
GeneratedPage GeneratePage(const SourceText& source, const PageSyntax& page, Language language,
                           std::vector<std::string>& errors) {
  Generator g(source, language, errors);
  return g.Run(page);
}

}  // namespace di1::romasm
