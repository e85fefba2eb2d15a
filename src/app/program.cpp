#include "app/program.h"

#include "app/form2.h"
#include "core/paths.h"
#include "platform/sdl_platform.h"

namespace umo {

int run_program() {
    SdlPlatform platform;
    TForm2 form(platform, program_directory());
    form.FormCreate();
    platform.run_message_loop();
    return 0;
}

}  // namespace umo
