# The two commands of the README. Both install missing packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench fuzz tsan clean install uninstall deb

setup:
	bash scripts/setup.sh

# A new build folder is RelWithDebInfo (or BUILD_TYPE); an existing one keeps
# its generator and build type, so make install after a Release build does
# not rebuild everything. CMAKE_ARGS: more options for the configure step (CI
# turns warnings into errors).
configure: setup
	cmake -S . -B $(BUILD_DIR) $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-G Ninja) \
	  $(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE),$(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DCMAKE_BUILD_TYPE=RelWithDebInfo)) \
	  $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/tunebarrow $(ARGS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

clean:
	rm -rf $(BUILD_DIR)

# make install [PREFIX=/usr] [DESTDIR=staging]: the prefix is CMake's
# CMAKE_INSTALL_PREFIX (/usr/local) unless PREFIX is given. The install step
# records the prefix, the DESTDIR and each file it wrote in
# $(BUILD_DIR)/install_record.txt.
install: build
	DESTDIR="$(if $(DESTDIR),$(abspath $(DESTDIR)))" cmake --install $(BUILD_DIR) $(if $(PREFIX),--prefix "$(PREFIX)")

# Removes what the last make install of this build folder wrote, where it
# wrote it, and nothing changed since (scripts/uninstall.sh).
uninstall:
	bash scripts/uninstall.sh $(BUILD_DIR)/install_record.txt "$(DESTDIR)"

# The core's test programs under ThreadSanitizer: the folders below the
# windows and playback, whose libraries (GLib, GStreamer, the widgets) are
# not built for it, and the picture drawing. Qt is not either, so the locks
# of its own thread pool are invisible: the one test whose picture is large
# enough for QImage to convert it on that pool is left out.
TSAN_DIR ?= build-tsan
TSAN_FOLDERS = base text tags output picture library search tools
TSAN_LEFT_OUT = PictureOutput.APictureThatCannotBeMadeIsReportedAndKeepsTheOldFile
tsan: setup
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNEBARROW_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(addprefix tests_,$(TSAN_FOLDERS))
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 900 \
		-L '^($(shell echo $(TSAN_FOLDERS) | tr ' ' '|'))$$' -E '^($(TSAN_LEFT_OUT))$$'

fuzz: setup
	bash scripts/fuzz.sh

# make deb: tunebarrow_<version>_<arch>.deb in this folder, from a Release
# build of its own installed below /usr, with Debian's hardening flags.
DEB_DIR ?= build-deb
deb: setup
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(DEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(DEB_DIR) -j $(JOBS)
	cd $(DEB_DIR) && cpack -G DEB
	cp $(DEB_DIR)/tunebarrow_*.deb .
