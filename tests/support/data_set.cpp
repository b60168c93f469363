/*
 * Test helpers for the built data set. They copy it into scratch folders, change files and
 * dat00.dat entries in such a copy, load the game's assets from a copy, decode archive pictures
 * and gather the entries and sequence keys a character module names. A caller takes a root from
 * data_set_built or data_set_copy, then changes it through the write, remove, replace and damage
 * helpers, then points the game at it with data_set_load.
 */
#include "data_set.h"

#include "engine/engine.h"
#include "game/game.h"
#include "test_paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <minizip/unzip.h>
#include <vector>

// Copies the suite's data set (data/ alone: the contact sheets are not the game's) into a new
// scratch folder; "" when it is missing or cannot be copied.
static std::string data_set_copy_into(const char *tag)
{
    const std::string source = test_data_set_dir() + "/data";
    // dat00.dat stands for the whole set: without it the suite has not built the data.
    if (!std::filesystem::exists(source + "/dat00.dat")) {
        ADD_FAILURE() << "no data set at " << source << ": run the suite through ctest (its DataSetBuild "
                      << "fixture builds it) or `make test`";
        return std::string();
    }
    std::string copy = test_scratch_dir(tag);
    // An empty scratch path is passed on as the same "" the missing-data case returns.
    if (copy.empty())
        return copy;
    std::error_code error;
    // The error_code form reports a failed copy here instead of throwing.
    std::filesystem::copy(source, copy + "/data", std::filesystem::copy_options::recursive, error);
    if (error) {
        ADD_FAILURE() << "cannot copy " << source << " to " << copy << ": " << error.message();
        return std::string();
    }
    return copy;
}

std::string data_set_built()
{
    static std::string root;
    // The copy is made once per process and every caller gets the same folder, so a change made
    // there is seen by later callers. A failed copy leaves root empty, so the next call tries
    // again.
    if (root.empty())
        root = data_set_copy_into("data-set");
    return root;
}

std::string data_set_copy(const char *tag)
{
    return data_set_copy_into(tag);
}

std::string data_set_read(const std::string &root, const char *relative)
{
    return test_read_file(root + "/" + relative);
}

::testing::AssertionResult data_set_write(const std::string &root, const char *relative, const Bytes &bytes)
{
    if (!file_write((root + "/" + relative).c_str(), bytes))
        return ::testing::AssertionFailure() << "cannot write " << relative;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult data_set_remove(const std::string &root, const char *relative)
{
    if (std::remove((root + "/" + relative).c_str()) != 0)
        return ::testing::AssertionFailure() << "cannot remove " << relative;
    return ::testing::AssertionSuccess();
}

std::vector<std::string> archive_names(const std::string &path)
{
    std::vector<std::string> names;
    unzFile archive = unzOpen(path.c_str());
    if (!archive)
        return names;
    // Walks the central directory until unzGoToNextFile stops returning UNZ_OK at the end of the
    // list. An entry whose info cannot be read is left out.
    for (int more = unzGoToFirstFile(archive); more == UNZ_OK; more = unzGoToNextFile(archive)) {
        char name[512];
        unz_file_info info;
        if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK)
            names.push_back(name);
    }
    unzClose(archive);
    return names;
}

// Rewrites root/data/dat00.dat with the named entry left out, or holding other bytes.
static ::testing::AssertionResult archive_rewrite(const std::string &root, const char *entry, const Bytes *replacement)
{
    std::string path = root + "/data/dat00.dat";
    // Names come from minizip in archive order and contents from the game's reader, so the
    // rewritten file keeps that order.
    std::vector<std::string> names = archive_names(path);
    ArchiveHandle archive = archive_open(path.c_str());
    if (!archive)
        return ::testing::AssertionFailure() << "cannot open " << path;
    std::vector<ZipEntry> kept;
    bool found = false;
    for (const std::string &name : names) {
        // Every entry with the matching name is dropped, or given the replacement bytes in its own
        // place.
        if (name == entry) {
            found = true;
            if (replacement)
                kept.push_back(ZipEntry{name, *replacement});
            continue;
        }
        u8 *data = nullptr;
        u32 size = 0;
        // An entry the game's reader cannot read is not carried into the rewrite.
        if (archive_read_entry(archive, name.c_str(), &data, &size))
            kept.push_back(ZipEntry{name, Bytes(data, data + size)});
        free(data);
    }
    // The reader is closed before zip_write replaces the same path.
    archive_close(archive);
    if (!found)
        return ::testing::AssertionFailure() << "the data set has no entry " << entry;
    if (!zip_write(path.c_str(), kept))
        return ::testing::AssertionFailure() << "cannot rewrite " << path;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult data_set_remove_entry(const std::string &root, const char *entry)
{
    return archive_rewrite(root, entry, nullptr);
}

::testing::AssertionResult data_set_replace_entry(const std::string &root, const char *entry, const Bytes &bytes)
{
    return archive_rewrite(root, entry, &bytes);
}

::testing::AssertionResult data_set_damage_entry(const std::string &root, const char *entry)
{
    std::string path = root + "/data/dat00.dat";
    unzFile archive = unzOpen(path.c_str());
    if (!archive)
        return ::testing::AssertionFailure() << "cannot open " << path;
    unz_file_info info = {};
    ZPOS64_T start = 0;
    // The chain stops at the first step that fails. The entry has to be opened to learn where its
    // packed bytes start.
    bool found = unzLocateFile(archive, entry, 0) == UNZ_OK &&
                 unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
                 unzOpenCurrentFile(archive) == UNZ_OK;
    if (found) {
        // This is the file offset of the first packed byte, after the local header.
        start = unzGetCurrentFileZStreamPos64(archive);
        unzCloseCurrentFile(archive);
    }
    unzClose(archive);
    // At least two packed bytes are needed, so the middle byte lies inside the data.
    if (!found || info.compressed_size < 2)
        return ::testing::AssertionFailure() << "no packed data for " << entry << " in " << path;
    std::string bytes = data_set_read(root, "data/dat00.dat");
    // This flips one bit of the middle packed byte and leaves the headers and sizes untouched. For
    // example, start 300 with a compressed size of 10 changes byte 305.
    bytes[start + info.compressed_size / 2] ^= 0x20;
    return data_set_write(root, "data/dat00.dat", Bytes(bytes.begin(), bytes.end()));
}

int data_set_load(const std::string &root)
{
    // The trailing slash is kept because load_game_assets reads paths under base_dir.
    snprintf(base_dir, sizeof base_dir, "%s/", root.c_str());
    return load_game_assets();
}

Picture archive_picture(ArchiveHandle archive, const char *entry)
{
    // A zero-sized picture with no pixels is what callers get when the entry cannot be read.
    Picture picture = {0, 0, nullptr};
    u8 *data = nullptr;
    u32 size = 0;
    if (!archive_read_entry(archive, entry, &data, &size))
        return picture;
    if (texture_name_is_jpeg(entry))
        jpeg_decode(data, size, &picture);
    else
        tga_decode(data, size, &picture);
    free(data);
    return picture;
}

int picture_luma(const Picture &picture, int x, int y)
{
    // Pixels are row-major, PICTURE_BYTES each. The size_t cast keeps y times width from
    // overflowing int.
    const u8 *q = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * PICTURE_BYTES];
    // The weights are 3, 6 and 1 tenths. For example, (100, 200, 50) gives (300 + 1200 + 50) / 10
    // = 155.
    return (q[0] * 3 + q[1] * 6 + q[2]) / 10;
}

ArchiveHandle data_set_archive_open()
{
    return archive_open(test_data_archive_path().c_str());
}

std::set<std::string> character_entries(int id, LoadStepKind kind)
{
    std::set<std::string> names;
    const CharacterModule *m = character_modules[id];
    for (int i = 0; i < m->load_step_count; i++) {
        const LoadStep &s = m->load_steps[i];
        if (s.kind != kind)
            continue;
        // The main and alternate entries both count, and the set drops names listed twice.
        names.insert(s.entry);
        if (s.alt_entry)
            names.insert(s.alt_entry);
    }
    return names;
}

void character_figure_entries(const CharacterModule *module, std::string *model, std::string *skeleton)
{
    for (int i = 0; i < module->load_step_count; i++) {
        // The first model step is kept, while a later skeleton step overwrites an earlier one.
        if (module->load_steps[i].kind == LOAD_MODEL && model->empty())
            *model = module->load_steps[i].entry;
        if (module->load_steps[i].kind == LOAD_SKELETON)
            *skeleton = module->load_steps[i].entry;
    }
}

std::vector<int> character_sampled_keys(const CharacterModule *module)
{
    std::set<int> keys;
    for (int i = 0; i < module->sequence.block_count; i++) {
        const SeqBlock &b = module->sequence.blocks[i];
        // Each block gives its low, middle and high keys. For example, lo 10 and hi 21 give 10, 15
        // and 21.
        keys.insert({b.lo, (b.lo + b.hi) / 2, b.hi});
        // Only a positive entry key is added.
        if (b.entry_key > 0)
            keys.insert(b.entry_key);
    }
    return std::vector<int>(keys.begin(), keys.end());
}

std::set<int> sequence_action_keys(const CharacterSequence &sequence, const std::vector<int> &actions)
{
    std::set<int> banks(std::begin(sequence.bank_by_heads), std::end(sequence.bank_by_heads)), keys;
    for (int action : actions) {
        const SeqBlock *block = sequencer_find_block(&sequence, action);
        // An action with no block in the sequence adds no keys.
        if (!block)
            continue;
        int outer[SEQ_OUTER_KEYS];
        int outer_count = sequencer_outer_keys(block, outer);
        // A SEQ_FIXED_KEYS block is taken at bank 0 only. Any other block is repeated at every
        // distinct bank offset. For example, lo 5, hi 7 and banks {0, 100} give 5, 6, 7, 105, 106
        // and 107, plus the outer keys at both offsets.
        for (int bank : (block->flags & SEQ_FIXED_KEYS) ? std::set<int>{0} : banks) {
            for (int key = block->lo; key <= block->hi; key++)
                keys.insert(key + bank);
            for (int i = 0; i < outer_count; i++)
                keys.insert(outer[i] + bank);
        }
    }
    return keys;
}
