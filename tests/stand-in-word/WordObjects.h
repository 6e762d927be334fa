// The part of Word's object model that the program's COM back end reaches, each member
// carried out on the stand-in's in-memory document, so that the same calls give the same
// document as the memory model does:
//   ApplicationObjects.cpp  Application, Window, View, Documents, RecentFiles, UndoRecord,
//                           ListGalleries down to a list level
//   SelectionObjects.cpp    Selection, its Font, ParagraphFormat, note options, notes, ranges
//   DocumentObjects.cpp     Document, Styles, a style and its Font
#pragma once

#include <optional>

#include "stand-in-word/Automation.h"
#include "stand-in-word/StandIn.h"

namespace zeloran::standin {

Object* newApplication(StandIn& standIn);
Object* newWindow(StandIn& standIn);
Object* newDocument(StandIn& standIn);
Object* newSelection(StandIn& standIn);
// A range of the whole main text (Document.Content, Document.Range(start, end)).
Object* newContentRange(StandIn& standIn);

// What an automation reference handed back to the stand-in stands for, when it is one of
// its own objects of that kind.
std::optional<Text> styleName(const StandIn& standIn, IDispatch* reference);
const ListLevelFormat* listTemplateLevel(const StandIn& standIn, IDispatch* reference);
bool isSelectionRange(const StandIn& standIn, IDispatch* reference);

// The main text's length as Word counts a range's positions: each paragraph's characters
// and its paragraph mark.
long contentEnd(const MemoryDocument& document);

}  // namespace zeloran::standin
