// The character editor's loading by name, image rebuild, character list, template and saving.
#include <set>

#include "platform/flixel/FlxG.h"
#include "runtime/fs/FileSystem.h"
#include "runtime/json/Json.h"
#include "runtime/log/Log.h"
#include "runtime/reflect/Convert.h"
#include "runtime/text/Strings.h"
#include "source/objects/CharacterFile.h"
#include "source/shell/ContentError.h"
#include "source/shell/Paths.h"
#include "source/animateatlas/AtlasFrameMaker.h"
#include "source/editors/CharacterEditorState.h"
#include "source/editors/CharacterEditorStateShared.h"

namespace editors {

using namespace charedit;

// Uses the same keys that characterRecord writes, so template and saved files share one shape.
// "animations" must stay an array because loadTemplate walks it directly, and its first record is
// the one played. The empty "indices" lists make defineAnimation pick frames by the "name" prefix.
const std::string CharacterEditorState::TemplateCharacter = R"({
	"animations": [
		{
			"loop": false,
			"offsets": [0, 0],
			"fps": 24,
			"anim": "idle",
			"indices": [],
			"name": "Dad idle dance"
		},
		{
			"offsets": [0, 0],
			"indices": [],
			"fps": 24,
			"anim": "singLEFT",
			"loop": false,
			"name": "Dad Sing Note LEFT"
		},
		{
			"offsets": [0, 0],
			"indices": [],
			"fps": 24,
			"anim": "singDOWN",
			"loop": false,
			"name": "Dad Sing Note DOWN"
		},
		{
			"offsets": [0, 0],
			"indices": [],
			"fps": 24,
			"anim": "singUP",
			"loop": false,
			"name": "Dad Sing Note UP"
		},
		{
			"offsets": [0, 0],
			"indices": [],
			"fps": 24,
			"anim": "singRIGHT",
			"loop": false,
			"name": "Dad Sing Note RIGHT"
		}
	],
	"no_antialiasing": false,
	"image": "characters/DADDY_DEAREST",
	"position": [0, 0],
	"healthicon": "face",
	"flip_x": false,
	"healthbar_colors": [161, 161, 161],
	"camera_position": [0, 0],
	"sing_duration": 6.1,
	"scale": 1
})";

// Turns the file's position into stage coordinates: x is shifted by OFFSET_X + 100, y is taken as
// it is. A position of [0, 0] gives x = OFFSET_X + 100 and y = 0.
void CharacterEditorState::placeCharacter(Character& target) const {
    target.x = entry(target.positionArray, 0) + OFFSET_X + 100;
    target.y = entry(target.positionArray, 1);
}

// [SECTION] Loading

void CharacterEditorState::loadChar(bool isDad, bool blahBlahBlah) {
    // Both characters are built before anything on screen is touched, so a failure in either one
    // leaves the old pair in place.
    std::shared_ptr<Character> ghost, loaded;
    try {
        ghost = std::make_shared<Character>(0, 0, daAnim, !isDad);
        loaded = std::make_shared<Character>(0, 0, daAnim, !isDad);
    } catch (const ContentError& e) {
        // A character file that does not parse must not end the editor and its unsaved work:
        // the character on screen stays. Without one yet, the error goes on as in a song.
        if (!char_) throw;
        RT_LOG("Problem loading character {}: {}", daAnim, e.what());
        files->showNote("Could not load the character " + daAnim + ": its file is not valid JSON");
        // Goes back to the name of the character still shown. saveCharacter builds its file name
        // from daAnim, so otherwise the old character would be saved under the name that failed.
        daAnim = char_->curCharacter;
        return;
    }

    // A copy again, since remove() shortens the layer's own list while the loop runs.
    const auto old = charLayer->members;
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        if (auto member = *it) {
            member->kill();
            charLayer->remove(member, true);
            member->destroy();
        }
    charLayer->clear();

    ghostChar = ghost;
    ghostChar->debugMode = true;
    ghostChar->alpha = 0.6;

    char_ = loaded;
    // recordAt reads char_, so this has to follow the assignment above.
    if (auto first = recordAt(0)) char_->playAnim(rt::toText(first->get("anim")), true);
    char_->debugMode = true;

    // The ghost is added first and is therefore drawn behind the character.
    charLayer->add(ghostChar);
    charLayer->add(char_);
    // Only the character is placed; update() gives the ghost the same position.
    placeCharacter(*char_);

    if (blahBlahBlah) genBoyOffsets();
    reloadCharacterOptions();
    reloadBGs();
    updatePointerPos();
}

// Registers one record on the character. Numbers in "indices" select those frames among the ones
// matching the "name" prefix, so [0, 1, 2] plays three frames. Without any number in the list, the
// prefix alone decides. Entries that are not numbers are skipped.
void CharacterEditorState::defineAnimation(Character& target, const rt::MapRef& record) {
    const CharacterAnimation a(record);
    std::vector<int> indices;
    if (const rt::ArrayRef list = a.indices())
        for (const rt::Value& v : *list)
            if (v.isNumber()) indices.push_back(rt::toInt(v));
    if (!indices.empty())
        target.animation->addByIndices(a.anim(), a.name(), indices, "", a.fps(), a.loop());
    else
        target.animation->addByPrefix(a.anim(), a.name(), a.fps(), a.loop());
}

// Loads the frames for the character's imageFile and rebuilds its animations on them. In flixel,
// assigning new frames discards the animations defined on the old ones, so the playing name is
// read first, each record is defined again, and only then is that name played.
void CharacterEditorState::reloadCharacterImage() {
    const std::string lastAnim = char_->animation->name();
    const std::string key = char_->imageFile;
    // The first match decides the format: a folder with Animation.json, then a .txt packer sheet,
    // and otherwise a Sparrow atlas, which is requested without a check for its file.
    if (Paths::fileExists("images/" + key + "/Animation.json", Paths::AssetType::TEXT))
        char_->frames = animateatlas::AtlasFrameMaker::construct(key);
    else if (Paths::fileExists("images/" + key + ".txt", Paths::AssetType::TEXT))
        char_->frames = Paths::getPackerAtlas(key);
    else
        char_->frames = Paths::getSparrowAtlas(key);

    if (char_->animationsArray && !char_->animationsArray->empty()) {
        const rt::Array records = *char_->animationsArray;
        for (const rt::Value& r : records)
            if (r.isMap()) defineAnimation(*char_, r.asMap());
    } else {
        // Without records there would be nothing to play, so a default "idle" is tried.
        char_->quickAnimAdd("idle", "BF idle dance");
    }

    if (!lastAnim.empty()) char_->playAnim(lastAnim, true);
    else char_->dance();
    ghostDropDown->set_selectedLabel("");
    reloadGhost();
}

// [SECTION] The character list

std::vector<std::string> CharacterEditorState::listCharacters() {
    // The order of the folders sets the order of the drop-down, because a name is listed where it
    // is first met.
    std::vector<std::string> folders{"mods/characters/", "mods/" + Paths::currentModDirectory + "/characters/",
                                     "assets/characters/"};
    if (const rt::ArrayRef globals = Paths::getGlobalMods())
        for (const rt::Value& mod : *globals) folders.push_back("mods/" + rt::toText(mod) + "/characters/");

    std::vector<std::string> names;
    // The set answers whether a name was already taken, while the vector keeps the order of
    // discovery. A character present in both a mod and the assets folder gets one row.
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        if (!rt::fs::isDirectory(folder)) continue;
        for (const std::string& entryName : rt::fs::listDirectory(folder)) {
            // A subfolder is skipped even if its name ends in ".json".
            if (rt::fs::isDirectory(folder + entryName) || !rt::str::endsWith(entryName, ".json")) continue;
            // Cuts the five characters of ".json", so "bf.json" becomes "bf".
            const std::string name = entryName.substr(0, entryName.size() - 5);
            if (seen.insert(name).second) names.push_back(name);
        }
    }
    return names;
}

// characterList and the rows come from the same scan, so a row's id is also an index into
// characterList. The label is set after setData so that the current character is selected among
// the new rows.
void CharacterEditorState::reloadCharacterDropDown() {
    characterList = listCharacters();
    const auto rows = FlxUIDropDownMenuCustom::makeStrIdLabelArray(characterList, true);
    charDropDown->setData(&rows);
    charDropDown->set_selectedLabel(daAnim);
}

// [SECTION] Template

void CharacterEditorState::loadTemplate() {
    // Parsing on each call yields fresh records, so edits made after an earlier use of the
    // template do not show up in the next one.
    auto parsed = rt::json::parse(TemplateCharacter, "template");
    if (!parsed.ok() || !parsed.value().isMap()) return;
    const CharacterFile file(parsed.value().asMap());
    const rt::ArrayRef anims = file.animations();
    for (Character* target : {char_.get(), ghostChar.get()}) {
        // A new map drops the offsets of the previous character, whose names would otherwise
        // remain in the offset list.
        target->animOffsets = std::make_shared<rt::ValueMap>();
        // Character and ghost share this one array, so an edit to a record is seen by both.
        target->animationsArray = anims;
        for (const rt::Value& a : *anims) {
            if (!a.isMap()) continue;
            const CharacterAnimation anim(a.asMap());
            target->addOffset(anim.anim(), entry(anim.offsets(), 0), entry(anim.offsets(), 1));
        }
        if (!anims->empty() && (*anims)[0].isMap())
            target->playAnim(CharacterAnimation((*anims)[0].asMap()).anim(), true);
        target->singDuration = file.singDuration();
        target->positionArray = file.position();
        target->cameraPosition = file.cameraPosition();
        target->imageFile = file.image();
        target->jsonScale = file.scale();
        target->noAntialiasing = file.noAntialiasing();
        target->originalFlipX = file.flipX();
        target->healthIcon = file.healthIcon();
        target->healthColorArray = file.healthbarColors();
        placeCharacter(*target);
    }
    // Has to follow the loop, because it reads the imageFile and animationsArray set there. The
    // refreshes after it show the new values in the interface.
    reloadCharacterImage();
    reloadCharacterDropDown();
    reloadCharacterOptions();
    resetHealthBarColor();
    updatePointerPos();
    genBoyOffsets();
}

// [SECTION] Saving

rt::MapRef CharacterEditorState::characterRecord(const Character& c) {
    // A list that is null is saved as an empty array, not as null. Other lists go into the record
    // as they are, without a copy, so the record keeps sharing them with the character.
    auto orEmpty = [](const rt::ArrayRef& list) { return list ? list : std::make_shared<rt::Array>(); };
    auto record = std::make_shared<rt::ValueMap>();
    record->set("animations", rt::Value(orEmpty(c.animationsArray)));
    record->set("no_antialiasing", c.noAntialiasing);
    record->set("image", c.imageFile);
    record->set("position", rt::Value(orEmpty(c.positionArray)));
    record->set("healthicon", c.healthIcon);
    // Takes originalFlipX, the field loadTemplate fills from the file's own flip value.
    record->set("flip_x", c.originalFlipX);
    record->set("healthbar_colors", rt::Value(orEmpty(c.healthColorArray)));
    record->set("camera_position", rt::Value(orEmpty(c.cameraPosition)));
    record->set("sing_duration", number(c.singDuration));
    record->set("scale", number(shownScale(c.jsonScale)));
    return record;
}

void CharacterEditorState::saveCharacter() {
    // The file name offered comes from daAnim, so "bf" is saved as "bf.json".
    files->save(rt::Value(characterRecord(*char_)), daAnim + ".json");
}

}  // namespace editors
