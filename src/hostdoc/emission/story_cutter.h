#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "hostdoc/story/story_content.h"

namespace zq {

// The text of one chunk, without its terminating character.
struct StoryPiece {
  enum class Ending {
    Story,      // the story's own terminating character follows
    Paragraph,  // at a paragraph mark
    LineBreak,  // within a paragraph, at a line break that becomes a paragraph mark
    Forced,     // within a paragraph, where a paragraph mark has to be added
  };

  TextRange range;
  Ending ending = Ending::Story;
};

// Chooses where a finished story is divided into chunks: between table rows, before a table, after
// a paragraph or, as a last resort, within one.
class StoryCutter {
 public:
  explicit StoryCutter(const StoryContent& story);

  // Not to be called again after the piece that ends the story.
  StoryPiece NextPiece();

 private:
  // A place where a table allows a cut, or the end of the story.
  struct Candidate {
    Position position = 0;
    bool endsRow = false;  // else the text before it is outside tables
  };

  void CollectCandidates();
  StoryPiece ChoosePiece();
  StoryPiece PieceOfSmallParts() const;
  StoryPiece PieceOfText(Position textEnd) const;
  StoryPiece PieceOfParagraphs(Position textEnd, Position limit) const;
  // Of those that divide no field or link; 0 for none.
  Position LastUnmarkedEnd(std::span<const ParagraphRec> paragraphs) const;
  StoryPiece PieceOfLongParagraph(Position limit) const;

  // A position counted from the start of the next piece, as a position of the story.
  Position Ahead(Position distance) const { return m_emitted + distance; }
  StoryPiece PieceUpTo(Position last,
                       StoryPiece::Ending ending = StoryPiece::Ending::Paragraph) const {
    return {{m_emitted + 1, last}, ending};
  }

  const StoryContent& m_story;
  std::vector<Candidate> m_candidates;
  size_t m_candidate = 0;  // the first that lies ahead
  Position m_emitted = 0;
};

}  // namespace zq
