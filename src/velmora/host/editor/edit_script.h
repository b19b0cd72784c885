#pragma once
// Edit scripts: the scene editor's changes written one a line, so tools and tests make them
// without a window (velmora-play SCENE --edit-script FILE). Each line is a command and its words;
// a word with spaces is a JSON string ("Goblin 2"); `#` starts a comment line. Entities are named
// as SceneEditor::Resolve takes them: "#id", "Hero/Gun", "@2/0", or "." for the selection.
//
//   select ENTITY...                      the selection (and the inspector's entity)
//   set ENTITY KEY JSON                   name, tag, layer, active, position, rotation, scale
//   set ENTITY TYPE[.n].FIELD JSON        a field of the entity's (n-th) component of that type;
//                                         FIELD goes into records and lists: _Data._List[0].x
//   pick ENTITY TYPE.FIELD TARGET         a reference field set to the entity TARGET
//   move ENTITY... by X Y Z               offsets in world space
//   turn ENTITY... by X Y Z               Euler degrees about world axes
//   scale ENTITY... by X Y Z              factors on each axis
//   add entity NAME [under ENTITY] [at X Y Z]
//   add template FILE [under ENTITY] [at X Y Z]
//   add component ENTITY TYPE
//   add item ENTITY TYPE.LIST INDEX JSON  an item into a list field, before INDEX
//   remove component ENTITY TYPE[.n]
//   remove item ENTITY TYPE.LIST INDEX
//   duplicate ENTITY...
//   delete ENTITY...
//   parent ENTITY PARENT                  under PARENT, or "-" for the root, keeping its place
//   undo [N]  /  redo [N]
//   save                                  to the scene's own file
#include <functional>
#include <string>

namespace Velmora {

class SceneEditor;

struct EditScriptOutcome {
  int changes = 0;  // lines that changed the text (undo and redo included)
  int saves = 0;
};

// Runs the script's lines in order. A line that cannot be done throws a Fault naming the script,
// the line and why ("edits.txt:3: \"Goblin\": no entity of that name"); what the lines before it
// did stays in the editor (saved only if they saved). `report` gets one line per save.
EditScriptOutcome RunEditScript(SceneEditor& editor, const std::string& script,
                                const std::string& source,
                                const std::function<void(const std::string&)>& report = {});

}  // namespace Velmora
