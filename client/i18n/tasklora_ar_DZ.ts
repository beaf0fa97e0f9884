<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_DZ" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="en">
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message id="fr">
        <source>French</source>
        <translation>الفرونسية</translation>
    </message>
    <message id="ar">
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message id="ta">
        <source>Tamazight</source>
        <translation>تامازيغت</translation>
    </message>
    <message id="am">
        <source>Tamazight</source>
        <translation>تامازيغت</translation>
    </message>
    <message id="dz">
        <source>Algerian Dialect</source>
        <translation>الدارجة الجزائرية</translation>
    </message>
    <message id="hello">
        <source>Hello</source>
        <translation>أهلا</translation>
    </message>
    <message id="Generic_nationality">
        <source>Nationality</source>
        <translation>الجنسية</translation>
    </message>
    <message id="generic_field_required">
        <source>Field required</source>
        <translation>هاد الخانة لازمة</translation>
    </message>
    <message id="invalid_date_format">
        <source>invalid date format</source>
        <translation>الفورما تاع التاريخ ماشي صحيحة</translation>
    </message>
    <message id="date_out_of_range">
        <source>Date out of range</source>
        <translation>التاريخ برّا المدة المسموحة</translation>
    </message>
    <message id="Password_length_error">
        <source>Password must be at least 8 characters long</source>
        <translation>كلمة السر لازم يكون فيها 8 حروف على الأقل</translation>
    </message>
    <message id="User_username">
        <source>Username</source>
        <translation>اسم المستعمل</translation>
    </message>
    <message id="Login_register_login">
        <source>Login</source>
        <translation>اسم الدخول</translation>
    </message>
    <message id="Login_register_password">
        <source>password</source>
        <translation>كلمة السر</translation>
    </message>
    <message id="Login_register_forgotPassword">
        <source>Forgot password?</source>
        <translation>نسيت كلمة السر؟</translation>
    </message>
    <message id="Login_register_firstName">
        <source>First name</source>
        <translation>الاسم</translation>
    </message>
    <message id="Login_register_emailAddress">
        <source>Email address</source>
        <translation>الإيمايل</translation>
    </message>
    <message id="Invalid_login">
        <source>Invalid login</source>
        <translation>الدخول ماشي صحيح</translation>
    </message>
    <message id="Dashboard_Welcome">
        <source>Welcome</source>
        <translation>مرحبا بيك</translation>
    </message>
    <message id="Generic_Cancel">
        <source>Cancel</source>
        <translation>بطّل</translation>
    </message>
    <message id="Generic_ok">
        <source>OK</source>
        <translation>واخا</translation>
    </message>
    <message id="Failure_Something_went_wrong">
        <source>Failure Something went wrong</source>
        <translation>فشل: صرات مشكلة</translation>
    </message>
    <message id="Failure_AuthenticationFailed">
        <source>Authentication Failed</source>
        <translation>التحقق من الهوية ما نجحش</translation>
    </message>
    <message id="Failure_Invalid_AccessToken_RefreshToken">
        <source>Invalid_AccessToken RefreshToken</source>
        <translation>التوكن تاع الدخول ولا التجديد ماشي صالح</translation>
    </message>
    <message id="Login_register_enterLoginDetails">
        <source>Enter your login details</source>
        <translation>دخّل المعلومات تاع الدخول</translation>
    </message>
    <message id="Menu_Main_Home">
        <source>Home</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message id="Users_list">
        <source>Users list</source>
        <translation>الليستة تاع المستعملين</translation>
    </message>
    <message id="Admins_list">
        <source>Administrators list</source>
        <translation>الليستة تاع المسيّرين</translation>
    </message>
    <message id="Login_rememberMe">
        <source>Remember me</source>
        <translation>تفكّرني</translation>
    </message>
    <message id="EMPTY_EMAIL">
        <source>Empty email</source>
        <translation>الإيمايل فارغ</translation>
    </message>
    <message id="All_Users">
        <source>All users</source>
        <translation>ڨاع المستعملين</translation>
    </message>
    <message id="Search">
        <source>Search</source>
        <translation>حوّس</translation>
    </message>
    <message id="Add">
        <source>Add</source>
        <translation>زيد</translation>
    </message>
    <message id="Users_Name">
        <source>User name</source>
        <translation>اسم المستعمل</translation>
    </message>
    <message id="Company">
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message id="Email">
        <source>Email</source>
        <translation>الإيمايل</translation>
    </message>
    <message id="Offer_Ends">
        <source>Offer ends</source>
        <translation>العرض يكمل</translation>
    </message>
    <message id="My_missions">
        <source>My taskloras</source>
        <translation>المهام تاعي</translation>
    </message>
    <message id="Menu_Map">
        <source>Map</source>
        <translation>الكارطة</translation>
    </message>
    <message id="Add_mission">
        <source>Add tasklora</source>
        <translation>زيد مهمة</translation>
    </message>
    <message id="Messages">
        <source>Messages</source>
        <translation>الميساجات</translation>
    </message>
    <message id="Menu_Profile">
        <source>Profile</source>
        <translation>البروفيل</translation>
    </message>
    <message id="Menu_Settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Menu_Logout">
        <source>Logout</source>
        <translation>خروج</translation>
    </message>
    <message id="Generic_Logs">
        <source>Logs</source>
        <translation>السجلات</translation>
    </message>
    <message id="Generic_time">
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message id="Generic_Entity">
        <source>Entity</source>
        <translation>العنصر</translation>
    </message>
    <message id="Generic_EntityId">
        <source>Entity ID</source>
        <translation>الرقم تاع العنصر</translation>
    </message>
    <message id="Generic_Action_Type">
        <source>Action type</source>
        <translation>نوع العملية</translation>
    </message>
    <message id="Admin_Admins_Name">
        <source>Administrator name</source>
        <translation>اسم المسيّر</translation>
    </message>
    <message id="Generic_Last_Login">
        <source>Last login</source>
        <translation>آخر دخول</translation>
    </message>
    <message id="Generic_Date_of_creation">
        <source>Date of creation</source>
        <translation>نهار تصنع</translation>
    </message>
    <message id="Generic_full_name">
        <source>Full name</source>
        <translation>الاسم واللقب</translation>
    </message>
    <message id="account_verification">
        <source>Account verification</source>
        <translation>التأكيد تاع الحساب</translation>
    </message>
    <message id="participants">
        <source>Participants</source>
        <translation>المشاركين</translation>
    </message>
    <message id="all_chats">
        <source>All chats</source>
        <translation>ڨاع المحادثات</translation>
    </message>
    <message id="chat_id">
        <source>Chat ID</source>
        <translation>الرقم تاع المحادثة</translation>
    </message>
    <message id="poster_name">
        <source>Poster name</source>
        <translation>اسم اللي نشر</translation>
    </message>
    <message id="mission_title">
        <source>Tasklora title</source>
        <translation>العنوان تاع المهمة</translation>
    </message>
    <message id="posting_date">
        <source>Posting date</source>
        <translation>تاريخ النشر</translation>
    </message>
    <message id="location">
        <source>Location</source>
        <translation>البلاصة</translation>
    </message>
    <message id="Client_menu_need_help">
        <source>Need help</source>
        <translation>نحتاج المعاونة</translation>
    </message>
    <message id="Client_menu_offer_help">
        <source>Offer help</source>
        <translation>نعاون</translation>
    </message>
    <message id="Client_menu_nearby_services">
        <source>Nearby services</source>
        <translation>الخدمات اللي قراب</translation>
    </message>
    <message id="Client_menu_messages">
        <source>Messages</source>
        <translation>الميساجات</translation>
    </message>
    <message id="Client_menu_settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="Mission_Category">
        <source>Tasklora category</source>
        <translation>النوع تاع المهمة</translation>
    </message>
    <message id="Requestor_coins">
        <source>Requester coins</source>
        <translation>العملات تاع اللي طلب</translation>
    </message>
    <message id="Proposal_coins">
        <source>Proposal coins</source>
        <translation>العملات اللي تقترحت</translation>
    </message>
    <message id="report_description">
        <source>Report description</source>
        <translation>الوصف تاع البلاغ</translation>
    </message>
    <message id="sign_in_or_create_account">
        <source>Sign in or create an account</source>
        <translation>ادخل ولا دير حساب</translation>
    </message>
    <message id="username_required">
        <source>Username is required</source>
        <translation>اسم المستعمل لازم</translation>
    </message>
    <message id="username_start_with_letter">
        <source>Username must start with a letter</source>
        <translation>اسم المستعمل لازم يبدا بحرف</translation>
    </message>
    <message id="username_allowed_characters">
        <source>Only letters, numbers, " and ." are allowed (max 16 chars)"</source>
        <translation>غير الحروف والأرقام و«_» و«.» مسموحين (16 حرف على الأكثر)</translation>
    </message>
    <message id="username">
        <source>User Name</source>
        <translation>اسم المستعمل</translation>
    </message>
    <message id="password_required">
        <source>Password is required</source>
        <translation>كلمة السر لازمة</translation>
    </message>
    <message id="password_min_length">
        <source>Minimum 8 characters</source>
        <translation>8 حروف على الأقل</translation>
    </message>
    <message id="password_uppercase_required">
        <source>Must contain at least one uppercase letter</source>
        <translation>لازم يكون فيها حرف كبير واحد على الأقل</translation>
    </message>
    <message id="password_lowercase_required">
        <source>Must contain at least one lowercase letter</source>
        <translation>لازم يكون فيها حرف صغير واحد على الأقل</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة السر</translation>
    </message>
    <message id="reset_password_question">
        <source>Reset password?</source>
        <translation>تبدّل كلمة السر؟</translation>
    </message>
    <message id="session_expired_sign_in_again">
        <source>Your session has expired. Please sign in again.</source>
        <translation>الجلسة تاعك سالات. عاود ادخل.</translation>
    </message>
    <message id="generic_I_Agree_To_Taskloras_Terms">
        <source>I agree to Tasklora's</source>
        <translation>راني موافق على</translation>
    </message>
    <message id="terms_and_conditions">
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message id="and">
        <source>and</source>
        <translation>و</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="username_taken">
        <source>user name taken</source>
        <translation>هاد الاسم ديجا مدّيه واحد آخر</translation>
    </message>
    <message id="authentication_error">
        <source>Authentication Error</source>
        <translation>غلطة في التحقق</translation>
    </message>
    <message id="sign_in_or_sign_up">
        <source>Sing in/ Sign up</source>
        <translation>دخول / تسجيل</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ولا</translation>
    </message>
    <message id="connect_with_google">
        <source>Connect with Google</source>
        <translation>ادخل بـ Google</translation>
    </message>
    <message id="enter_new_password">
        <source>Enter your new password</source>
        <translation>دخّل كلمة السر الجديدة</translation>
    </message>
    <message id="new_password">
        <source>New password</source>
        <translation>كلمة السر الجديدة</translation>
    </message>
    <message id="confirm_password_required">
        <source>Confirm password is required</source>
        <translation>لازم تأكد كلمة السر</translation>
    </message>
    <message id="passwords_do_not_match">
        <source>Passwords do not match</source>
        <translation>كلمات السر ماهمش كيف كيف</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm password</source>
        <translation>أكّد كلمة السر</translation>
    </message>
    <message id="save_password">
        <source>Save password</source>
        <translation>سجّل كلمة السر</translation>
    </message>
    <message id="invalid_or_expired_link">
        <source>Invalid or expired link</source>
        <translation>الرابط ماشي صالح ولا فاتت المدة تاعو</translation>
    </message>
    <message id="password_updated_successfully">
        <source>Your password has been updated successfully</source>
        <translation>كلمة السر تاعك تبدّلت مليح</translation>
    </message>
    <message id="page_not_found">
        <source>Page Not Found</source>
        <translation>الصفحة ما كانش</translation>
    </message>
    <message id="page_does_not_exist">
        <source>The page you are looking for does not exist.</source>
        <translation>الصفحة اللي راك تحوّس عليها ما كانش.</translation>
    </message>
    <message id="go_back_home">
        <source>Go Back Home</source>
        <translation>ارجع للصفحة الرئيسية</translation>
    </message>
    <message id="enter_valid_email_reset_email">
        <source>Please enter a valid email address to receive a password reset link</source>
        <translation>دخّل إيمايل صحيح باش يوصلك رابط تبدّل بيه كلمة السر</translation>
    </message>
    <message id="send_email">
        <source>Send email</source>
        <translation>ابعث الإيمايل</translation>
    </message>
    <message id="check_your_email">
        <source>Check your email</source>
        <translation>شوف الإيمايل تاعك</translation>
    </message>
    <message id="email_valid_reset_link_sent">
        <source>Entered email is valid. A reset link has been sent</source>
        <translation>الإيمايل اللي دخلتو صحيح. بعثنالك رابط باش تبدّل</translation>
    </message>
    <message id="accept_tasklorist">
        <source>Accept tasklorist</source>
        <translation>اقبل الخدّام</translation>
    </message>
    <message id="accepting_tasklorist">
        <source>Accepting tasklorist</source>
        <translation>راهو يتقبل الخدّام</translation>
    </message>
    <message id="drop_mission">
        <source>Drop tasklora</source>
        <translation>خلّي المهمة</translation>
    </message>
    <message id="drop_tasklorist">
        <source>Drop tasklorist</source>
        <translation>نحّي الخدّام</translation>
    </message>
    <message id="unknown_user">
        <source>Unknown user</source>
        <translation>مستعمل ما نعرفوهش</translation>
    </message>
    <message id="unknown_mission">
        <source>Unknown tasklora</source>
        <translation>مهمة ما نعرفوهاش</translation>
    </message>
    <message id="conversations">
        <source>Conversations</source>
        <translation>المحادثات</translation>
    </message>
    <message id="requests">
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message id="archived">
        <source>Archived</source>
        <translation>المأرشفين</translation>
    </message>
    <message id="no_messages_yet">
        <source>No messages yet</source>
        <translation>ما كانش ميساجات حتى لضرك</translation>
    </message>
    <message id="title_of_mission">
        <source>Title of the tasklora</source>
        <translation>العنوان تاع المهمة</translation>
    </message>
    <message id="no_description">
        <source>No description</source>
        <translation>ما كانش وصف</translation>
    </message>
    <message id="show_more_details">
        <source>Show more details</source>
        <translation>ورّي تفاصيل كثر</translation>
    </message>
    <message id="log_in_to_see_more_details">
        <source>Log in to see more details</source>
        <translation>ادخل باش تشوف تفاصيل كثر</translation>
    </message>
    <message id="required_field">
        <source>Required field</source>
        <translation>خانة لازمة</translation>
    </message>
    <message id="select_location">
        <source>Select a location</source>
        <translation>اختار البلاصة</translation>
    </message>
    <message id="select_language">
        <source>Select a language</source>
        <translation>اختار اللغة</translation>
    </message>
    <message id="failed_add_mission">
        <source>Failed to add tasklora</source>
        <translation>ما قدرناش نزيدو المهمة</translation>
    </message>
    <message id="mission_added_successfully">
        <source>Tasklora added successfully</source>
        <translation>المهمة تزادت مليح</translation>
    </message>
    <message id="your_mission_added_success">
        <source>Your tasklora has been added successfully</source>
        <translation>المهمة تاعك تزادت مليح</translation>
    </message>
    <message id="invalid_file">
        <source>Invalid File Selected</source>
        <translation>الفيشي اللي اخترتو ماشي صالح</translation>
    </message>
    <message id="upload_images_only">
        <source>Please upload images only</source>
        <translation>حمّل غير التصاور</translation>
    </message>
    <message id="error_picking_files">
        <source>Error occurred while picking files</source>
        <translation>صرات غلطة كي كنت تختار الفيشيات</translation>
    </message>
    <message id="mission_service">
        <source>Tasklora service</source>
        <translation>الخدمة تاع المهمة</translation>
    </message>
    <message id="generic_description">
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message id="generic_location">
        <source>Location</source>
        <translation>البلاصة</translation>
    </message>
    <message id="tap_to_select">
        <source>Tap to select</source>
        <translation>اضغط باش تختار</translation>
    </message>
    <message id="file_dialog_unavailable_title">
        <source>The file chooser cannot open</source>
        <translation>ما قدرناش نحلّو نافذة اختيار الملفات</translation>
    </message>
    <message id="file_dialog_unavailable_message">
        <source>This computer lacks a part the file chooser needs. Reinstall the application's dependencies, then try again.</source>
        <translation>ينقص في هذا الحاسوب جزء تحتاجو نافذة اختيار الملفات. عاود ثبّت متطلبات التطبيق ومن بعد عاود جرّب.</translation>
    </message>
    <message id="generic_attachments">
        <source>Attachments</source>
        <translation>الفيشيات المرفقة</translation>
    </message>
    <message id="post_mission">
        <source>Post tasklora</source>
        <translation>انشر المهمة</translation>
    </message>
    <message id="send_request">
        <source>Send request</source>
        <translation>ابعث الطلب</translation>
    </message>
    <message id="generic_coins">
        <source>Coins</source>
        <translation>عملات</translation>
    </message>
    <message id="generic_messge">
        <source>Message</source>
        <translation>ميساج</translation>
    </message>
    <message id="proposed_price">
        <source>Proposed price</source>
        <translation>السومة المقترحة</translation>
    </message>
    <message id="enter_your_price">
        <source>Enter your price</source>
        <translation>دخّل السومة تاعك</translation>
    </message>
    <message id="generic_price">
        <source>Price</source>
        <translation>السومة</translation>
    </message>
    <message id="you_will_spend_coins_to_send_request">
        <source>You will spend coins to send this request</source>
        <translation>غادي تخلّص بالعملات باش تبعث هاد الطلب</translation>
    </message>
    <message id="rate_your_experience">
        <source>Rate your experience</source>
        <translation>قيّم التجربة تاعك</translation>
    </message>
    <message id="mission_experience_question">
        <source>How was your experience with this tasklora?</source>
        <translation>كيفاش كانت التجربة تاعك مع هاد المهمة؟</translation>
    </message>
    <message id="feedback_help_text">
        <source>Your feedback helps other users choose with confidence</source>
        <translation>الرأي تاعك يعاون الناس لخرين يختارو بالثقة</translation>
    </message>
    <message id="your_review">
        <source>Your review</source>
        <translation>الرأي تاعك</translation>
    </message>
    <message id="generic_post">
        <source>Post</source>
        <translation>انشر</translation>
    </message>
    <message id="rate_successfully">
        <source>Rated successfully</source>
        <translation>التقييم تبعث مليح</translation>
    </message>
    <message id="mission_updated_successfully">
        <source>Tasklora updated successfully</source>
        <translation>المهمة تبدّلت مليح</translation>
    </message>
    <message id="rate_user">
        <source>Rate user</source>
        <translation>قيّم المستعمل</translation>
    </message>
    <message id="failed_to_rate_user">
        <source>Failed to rate user</source>
        <translation>ما قدرناش نقيّمو المستعمل</translation>
    </message>
    <message id="mission_requests">
        <source>Tasklora requests</source>
        <translation>الطلبات تاع المهمة</translation>
    </message>
    <message id="mission_details">
        <source>Tasklora details</source>
        <translation>التفاصيل تاع المهمة</translation>
    </message>
    <message id="update_tasklora">
        <source>Update tasklora</source>
        <translation>بدّل المهمة</translation>
    </message>
    <message id="update_successfully">
        <source>Updated successfully</source>
        <translation>تبدّل مليح</translation>
    </message>
    <message id="failed_to_update_tasklora">
        <source>Failed to update the tasklora</source>
        <translation>ما قدرناش نبدّلو المهمة</translation>
    </message>
    <message id="generic_title">
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message id="generic_category">
        <source>Category</source>
        <translation>النوع</translation>
    </message>
    <message id="generic_status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="no_request_link_sent">
        <source>No request has been sent yet</source>
        <translation>حتى طلب ما تبعث حتى لضرك</translation>
    </message>
    <message id="no_requests_yet">
        <source>No requests yet</source>
        <translation>ما كانش طلبات حتى لضرك</translation>
    </message>
    <message id="sent_on">
        <source>Sent on</source>
        <translation>تبعث نهار</translation>
    </message>
    <message id="open_chat">
        <source>Open chat</source>
        <translation>افتح المحادثة</translation>
    </message>
    <message id="report_abuse">
        <source>Report abuse</source>
        <translation>بلّغ على تجاوز</translation>
    </message>
    <message id="generic_delete">
        <source>Delete</source>
        <translation>امسح</translation>
    </message>
    <message id="generic_reject">
        <source>Reject</source>
        <translation>ارفض</translation>
    </message>
    <message id="delete_request">
        <source>Delete request</source>
        <translation>امسح الطلب</translation>
    </message>
    <message id="confirm_delete_request">
        <source>Are you sure you want to delete this request?</source>
        <translation>راك متأكد باللي تحب تمسح هاد الطلب؟</translation>
    </message>
    <message id="no_keep_it">
        <source>No, keep it</source>
        <translation>لا، خلّيه</translation>
    </message>
    <message id="yes_delete">
        <source>Yes, delete</source>
        <translation>ايه، امسح</translation>
    </message>
    <message id="accept_tasklorer">
        <source>Accept tasklorer</source>
        <translation>اقبل هاد الشخص</translation>
    </message>
    <message id="accept_request">
        <source>Accept Request</source>
        <translation>اقبل الطلب</translation>
    </message>
    <message id="confirm_accept_request">
        <source>Are you sure you want to accept this request?</source>
        <translation>راك متأكد باللي تحب تقبل هاد الطلب؟</translation>
    </message>
    <message id="yes_accept">
        <source>Yes, accept</source>
        <translation>ايه، اقبل</translation>
    </message>
    <message id="delete_request_link">
        <source>Delete the request</source>
        <translation>امسح الطلب</translation>
    </message>
    <message id="failed_to_delete_link">
        <source>Failed to delete the link</source>
        <translation>ما قدرناش نمسحو الرابط</translation>
    </message>
    <message id="accept_request_link">
        <source>Accept the request</source>
        <translation>اقبل الطلب</translation>
    </message>
    <message id="failed_to_accept_link">
        <source>Failed to accept the link</source>
        <translation>ما قدرناش نقبلو الرابط</translation>
    </message>
    <message id="active_link_exists_with_user">
        <source>You already have an active request with this user</source>
        <translation>عندك ديجا طلب مفتوح مع هاد المستعمل</translation>
    </message>
    <message id="not_enough_coins">
        <source>Not enough coins</source>
        <translation>العملات ما كفاوش</translation>
    </message>
    <message id="not_enough_coins_message">
        <source>You don't have enough coins to send this request. Buy more coins to continue</source>
        <translation>ما عندكش عملات يكفاو باش تبعث هاد الطلب. شري عملات كثر باش تكمّل</translation>
    </message>
    <message id="generic_close">
        <source>Close</source>
        <translation>سكّر</translation>
    </message>
    <message id="buy_more_coins">
        <source>Buy more coins</source>
        <translation>شري عملات كثر</translation>
    </message>
    <message id="remove_request">
        <source>Remove request</source>
        <translation>نحّي الطلب</translation>
    </message>
    <message id="request_rejected">
        <source>Request rejected</source>
        <translation>الطلب ترفض</translation>
    </message>
    <message id="request_failed">
        <source>Request Failed</source>
        <translation>الطلب ما نجحش</translation>
    </message>
    <message id="request_sent_successfully">
        <source>Request sent successfully</source>
        <translation>الطلب تبعث مليح</translation>
    </message>
    <message id="request_sent_wait_approval">
        <source>Your request has been sent. Please wait for the poster's approval</source>
        <translation>الطلب تاعك تبعث. استنّى حتى يوافق مول المهمة</translation>
    </message>
    <message id="request_send_failed">
        <source>We couldn't send your request to the tasklora poster. Please try again later</source>
        <translation>ما قدرناش نبعثو الطلب تاعك لمول المهمة. عاود من بعد</translation>
    </message>
    <message id="generic_details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="delete_tasklora">
        <source>Delete tasklora</source>
        <translation>امسح المهمة</translation>
    </message>
    <message id="confirm_delete_tasklora">
        <source>Are you sure you want to delete this tasklora?</source>
        <translation>راك متأكد باللي تحب تمسح هاد المهمة؟</translation>
    </message>
    <message id="yes_remove">
        <source>Yes, remove</source>
        <translation>ايه، نحّي</translation>
    </message>
    <message id="deleted_tasklora">
        <source>Tasklora deleted</source>
        <translation>المهمة تمسحت</translation>
    </message>
    <message id="drop_tasklora">
        <source>Drop tasklora</source>
        <translation>خلّي المهمة</translation>
    </message>
    <message id="failed_to_delete_tasklora">
        <source>Failed to delete the tasklora</source>
        <translation>ما قدرناش نمسحو المهمة</translation>
    </message>
    <message id="no_description_for_tasklora">
        <source>No description for this tasklora</source>
        <translation>ما كانش وصف لهاد المهمة</translation>
    </message>
    <message id="request_Sent_To_Poster">
        <source>Your request has been sent to the tasklora poster</source>
        <translation>الطلب تاعك وصل لمول المهمة</translation>
    </message>
    <message id="edit_Tasklora">
        <source>Edit tasklora</source>
        <translation>عدّل المهمة</translation>
    </message>
    <message id="view_Requests">
        <source>View requests</source>
        <translation>شوف الطلبات</translation>
    </message>
    <message id="mission_Deleted_Successfully">
        <source>Tasklora deleted successfully</source>
        <translation>المهمة تمسحت مليح</translation>
    </message>
    <message id="no_Taskloras_Yet">
        <source>No taskloras yet</source>
        <translation>ما كانش مهام حتى لضرك</translation>
    </message>
    <message id="no_mission_Created">
        <source>You have not created any tasklora yet</source>
        <translation>مازال ما درت حتى مهمة</translation>
    </message>
    <message id="tap_To_Add_First_Tasklora">
        <source>Tap to add your first tasklora</source>
        <translation>اضغط باش تزيد أول مهمة تاعك</translation>
    </message>
    <message id="generic_Search_Here">
        <source>Search here</source>
        <translation>حوّس هنا</translation>
    </message>
    <message id="generic_Done">
        <source>Done</source>
        <translation>صافي</translation>
    </message>
    <message id="no_Notifications">
        <source>No notifications</source>
        <translation>ما كانش إشعارات</translation>
    </message>
    <message id="failed_Load_Notifications">
        <source>Failed to load notifications</source>
        <translation>ما قدرناش نحمّلو الإشعارات</translation>
    </message>
    <message id="generic_Retry">
        <source>Retry</source>
        <translation>عاود</translation>
    </message>
    <message id="mark_All_As_Read">
        <source>Mark all as read</source>
        <translation>علّم ڨاع بلي تقراو</translation>
    </message>
    <message id="user_Not_Found">
        <source>User not found</source>
        <translation>المستعمل ما كانش</translation>
    </message>
    <message id="generic_Personal_Information">
        <source>Personal information</source>
        <translation>المعلومات الشخصية تاعك</translation>
    </message>
    <message id="work_Gallery">
        <source>Work gallery</source>
        <translation>معرض الخدمة</translation>
    </message>
    <message id="mission_Experience">
        <source>Tasklora experience</source>
        <translation>الخبرة في المهام</translation>
    </message>
    <message id="completed_Missions">
        <source>Completed taskloras</source>
        <translation>المهام اللي كملو</translation>
    </message>
    <message id="no_Items_In_Gallery">
        <source>No items in the gallery</source>
        <translation>ما كانش حتى حاجة في المعرض</translation>
    </message>
    <message id="reviews_And_Rating">
        <source>Reviews and rating</source>
        <translation>الآراء والتقييم</translation>
    </message>
    <message id="total_Reviews">
        <source>total reviews</source>
        <translation>ڨاع الآراء</translation>
    </message>
    <message id="no_Reviews_Yet">
        <source>No reviews yet</source>
        <translation>ما كانش آراء حتى لضرك</translation>
    </message>
    <message id="generic_User">
        <source>User</source>
        <translation>المستعمل</translation>
    </message>
    <message id="worked_With_Tasklorist_No_Review">
        <source>You worked with this tasklorist but have not left a review yet</source>
        <translation>خدمت مع هاد الخدّام بصح مازال ما عطيتش رأيك</translation>
    </message>
    <message id="honest_Feedback_Message">
        <source>Your honest feedback helps build trust in the community</source>
        <translation>الرأي الصحيح تاعك يعاون باش تكون الثقة بين الناس</translation>
    </message>
    <message id="rating_Required">
        <source>This rating is required</source>
        <translation>هاد التقييم لازم</translation>
    </message>
    <message id="mission_Poster_Information">
        <source>Tasklora poster information</source>
        <translation>المعلومات تاع مول المهمة</translation>
    </message>
    <message id="about_Me">
        <source>About me</source>
        <translation>شوية عليّا</translation>
    </message>
    <message id="generic_Reviews">
        <source>Reviews</source>
        <translation>الآراء</translation>
    </message>
    <message id="my_Works">
        <source>My works</source>
        <translation>الخدمات تاعي</translation>
    </message>
    <message id="cannot_Retrieve_Transaction_ID">
        <source>Cannot retrieve the transaction ID</source>
        <translation>ما قدرناش نجيبو الرقم تاع العملية</translation>
    </message>
    <message id="transaction_Rejected">
        <source>Transaction rejected</source>
        <translation>العملية ترفضت</translation>
    </message>
    <message id="something_Went_Wrong">
        <source>Something went wrong</source>
        <translation>صرات مشكلة</translation>
    </message>
    <message id="back_To_Payment_Page">
        <source>Back to the payment page</source>
        <translation>ارجع لصفحة الخلاص</translation>
    </message>
    <message id="payment_Issue_Contact_Satim">
        <source>If you have a problem with your payment, contact SATIM</source>
        <translation>إلا عندك مشكل في الخلاص، اتصل بساتيم</translation>
    </message>
    <message id="payment_Preparing_Wait">
        <source>Preparing your payment, please wait</source>
        <translation>راني نوجد الخلاص تاعك، استنّى شوية</translation>
    </message>
    <message id="register_Order_Error">
        <source>Rregister order Error</source>
        <translation>غلطة في تسجيل الكوموند</translation>
    </message>
    <message id="failed_Register_Order">
        <source>Failed to register order</source>
        <translation>ما قدرناش نسجلو الكوموند</translation>
    </message>
    <message id="choose_A_Plan">
        <source>Choose a plan</source>
        <translation>اختار باقة</translation>
    </message>
    <message id="popular_Pack">
        <source>Popular pack</source>
        <translation>الباقة اللي يحبوها الناس</translation>
    </message>
    <message id="generic_Best_Value">
        <source>Best value</source>
        <translation>أحسن عرض</translation>
    </message>
    <message id="generic_Select_Plan">
        <source>Select plan</source>
        <translation>اختار هاد الباقة</translation>
    </message>
    <message id="generic_Amount_To_Pay">
        <source>Amount to pay</source>
        <translation>المبلغ اللي تخلّص</translation>
    </message>
    <message id="generic_Payment">
        <source>Payment</source>
        <translation>الخلاص</translation>
    </message>
    <message id="generic_I_Agree_To">
        <source>I agree to</source>
        <translation>راني موافق على</translation>
    </message>
    <message id="generic_Terms_Of_Use">
        <source>Terms of use</source>
        <translation>شروط الاستعمال</translation>
    </message>
    <message id="generic_Pay">
        <source>Pay</source>
        <translation>خلّص</translation>
    </message>
    <message id="generic_Redirecting">
        <source>Redirecting...</source>
        <translation>راني نحوّلك...</translation>
    </message>
    <message id="generic_Receipt">
        <source>receipt</source>
        <translation>الوصل</translation>
    </message>
    <message id="receipt_Saved_At">
        <source>Receipt saved at</source>
        <translation>الوصل تسجّل في</translation>
    </message>
    <message id="failed_To_Download_Receipt">
        <source>Failed to download the receipt</source>
        <translation>ما قدرناش نحمّلو الوصل</translation>
    </message>
    <message id="error_Printing_Receipt">
        <source>An error occurred while printing the receipt</source>
        <translation>صرات غلطة كي كنا نطبعو الوصل</translation>
    </message>
    <message id="send_Receipt">
        <source>Send receipt</source>
        <translation>ابعث الوصل</translation>
    </message>
    <message id="generic_Email_Address">
        <source>Email Address</source>
        <translation>عنوان الإيمايل</translation>
    </message>
    <message id="generic_Email_Sent">
        <source>Email sent</source>
        <translation>الإيمايل تبعث</translation>
    </message>
    <message id="receipt_Sent_Successfully">
        <source>Receipt sent successfully</source>
        <translation>الوصل تبعث مليح</translation>
    </message>
    <message id="sending_Failed">
        <source>Sending Failed</source>
        <translation>الإرسال ما نجحش</translation>
    </message>
    <message id="generic_Send">
        <source>Send</source>
        <translation>ابعث</translation>
    </message>
    <message id="generic_Result">
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message id="order_Id">
        <source>Order ID</source>
        <translation>الرقم تاع الكوموند</translation>
    </message>
    <message id="Num_commande">
        <source>Order No.</source>
        <translation>رقم الكوموند</translation>
    </message>
    <message id="order_Number">
        <source>Order number</source>
        <translation>نيميرو الكوموند</translation>
    </message>
    <message id="generic_Amount">
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message id="authorization_Code">
        <source>Authorization code</source>
        <translation>الكود تاع الترخيص</translation>
    </message>
    <message id="payment_Method">
        <source>Payment method</source>
        <translation>طريقة الخلاص</translation>
    </message>
    <message id="date_And_Time">
        <source>Date and time</source>
        <translation>التاريخ والساعة</translation>
    </message>
    <message id="payment_Accepted">
        <source>Payment accepted</source>
        <translation>الخلاص تقبل</translation>
    </message>
    <message id="print_Receipt">
        <source>Print receipt</source>
        <translation>اطبع الوصل</translation>
    </message>
    <message id="download_PDF">
        <source>Download PDF</source>
        <translation>حمّل ملف PDF</translation>
    </message>
    <message id="send_By_Email">
        <source>Send by email</source>
        <translation>ابعث بالإيمايل</translation>
    </message>
    <message id="payment_Confirmation">
        <source>Payment confirmation</source>
        <translation>التأكيد تاع الخلاص</translation>
    </message>
    <message id="generic_Account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="profile_Base">
        <source>Basic profile</source>
        <translation>البروفيل الأساسي</translation>
    </message>
    <message id="my_Wallet">
        <source>My Wallet</source>
        <translation>البزطام تاعي</translation>
    </message>
    <message id="failed_Change_Photo">
        <source>Failed to change your photo</source>
        <translation>ما قدرناش نبدّلو التصويرة تاعك</translation>
    </message>
    <message id="generic_Logout">
        <source>Logout</source>
        <translation>خروج</translation>
    </message>
    <message id="confirm_Logout">
        <source>Are you sure you want to log out</source>
        <translation>راك متأكد باللي تحب تخرج</translation>
    </message>
    <message id="failed_Logout">
        <source>Failed to logout</source>
        <translation>ما قدرناش نخرجوك</translation>
    </message>
    <message id="personnel_Informations">
        <source>Personal information</source>
        <translation>المعلومات الشخصية</translation>
    </message>
    <message id="verify_Account">
        <source>Verify Your Tasklora Account</source>
        <translation>أكّد الحساب تاعك في Tasklora</translation>
    </message>
    <message id="verify_Account_Explanation">
        <source>Verifying your account helps other users feel confident when interacting with you. The process is simple and handled manually by our team</source>
        <translation>كي تأكد الحساب تاعك، الناس لخرين يولّو يثقو فيك كي يتعاملو معاك. العملية ساهلة والفريق تاعنا يديرها باليد</translation>
    </message>
    <message id="how_To_Verify_Account">
        <source>How to Verify Your Account</source>
        <translation>كيفاش تأكد الحساب تاعك</translation>
    </message>
    <message id="verify_Account_Email_Instructions">
        <source>For verify your Tasklora account, make sure your email includes</source>
        <translation>باش تأكد الحساب تاعك في Tasklora، تأكد بلي الإيمايل تاعك فيه</translation>
    </message>
    <message id="generic_mission_Username">
        <source>Your Tasklora username</source>
        <translation>اسم المستعمل تاعك في Tasklora</translation>
    </message>
    <message id="generic_Phone_Number">
        <source>Your phone number</source>
        <translation>نيميرو التيليفون تاعك</translation>
    </message>
    <message id="generic_You_Email_Address">
        <source>Your email address</source>
        <translation>الإيمايل تاعك</translation>
    </message>
    <message id="identity_Photos">
        <source>Photos of your identity card</source>
        <translation>تصاور بطاقة التعريف تاعك</translation>
    </message>
    <message id="identity_Photos_Front">
        <source>Front side</source>
        <translation>الوجه القدّامي</translation>
    </message>
    <message id="identity_Photos_Back">
        <source>Back side</source>
        <translation>الوجه اللوراني</translation>
    </message>
    <message id="identity_Photos_Send_To">
        <source>Where to Send It</source>
        <translation>وين تبعثها</translation>
    </message>
    <message id="generic_Privacy_Matters">
        <source>Your Privacy Matters</source>
        <translation>الخصوصية تاعك مهمة</translation>
    </message>
    <message id="privacy_Taken_Seriously">
        <source>We take your privacy seriously</source>
        <translation>حنا ناخذو الخصوصية تاعك بالجد</translation>
    </message>
    <message id="mission_No_Identity_Upload">
        <source>Tasklora does not upload, store, or process identity documents on the platform</source>
        <translation>Tasklora ما يحمّلش، ما يخبّيش وما يعالجش وثائق الهوية في المنصة</translation>
    </message>
    <message id="identity_Photos_Manual_Verification">
        <source>Identity photos are only used to verify your account manually</source>
        <translation>تصاور الهوية يستعملوهم غير باش يأكدو الحساب تاعك باليد</translation>
    </message>
    <message id="identity_Photos_Deleted_After_Verification">
        <source>All emails containing ID photos are deleted immediately after verification</source>
        <translation>ڨاع الإيمايلات اللي فيهم تصاور الهوية يتمسحو دغيا من بعد التأكيد</translation>
    </message>
    <message id="generic_About_Us">
        <source>About us</source>
        <translation>شكون حنا</translation>
    </message>
    <message id="about_To_Delete_Photo">
        <source>You are about to delete your photo</source>
        <translation>راك رايح تمسح التصويرة تاعك</translation>
    </message>
    <message id="choose_Action">
        <source>Choose an action</source>
        <translation>اختار واش تدير</translation>
    </message>
    <message id="edit_Profile_Picture">
        <source>Edit profile picture</source>
        <translation>بدّل تصويرة البروفيل</translation>
    </message>
    <message id="remove_Profile_Picture">
        <source>Remove profile picture</source>
        <translation>نحّي تصويرة البروفيل</translation>
    </message>
    <message id="report_This_User">
        <source>Report this user</source>
        <translation>بلّغ على هاد المستعمل</translation>
    </message>
    <message id="report_User_Confidential_Message">
        <source>Your report is confidential. The user will not know who reported them</source>
        <translation>البلاغ تاعك سري. المستعمل ما يعرفش شكون بلّغ عليه</translation>
    </message>
    <message id="report_Reason">
        <source>Reason for the report</source>
        <translation>سبب البلاغ</translation>
    </message>
    <message id="report_Bad_Profile_Info">
        <source>Bad profile information</source>
        <translation>معلومات البروفيل ماشي صحيحة</translation>
    </message>
    <message id="report_Spamming">
        <source>Spamming</source>
        <translation>ميساجات مقلقة</translation>
    </message>
    <message id="report_Inappropriate_Messaging">
        <source>Inappropriate messaging</source>
        <translation>ميساجات ماشي مليحة</translation>
    </message>
    <message id="report_User_No_Notification">
        <source>The user will not be notified of your report</source>
        <translation>المستعمل ما يوصلوش خبر على البلاغ تاعك</translation>
    </message>
    <message id="report_Confirmation_Message">
        <source>Thank you. Our team will review your report.</source>
        <translation>يعطيك الصحة. الفريق تاعنا غادي يراجع البلاغ تاعك.</translation>
    </message>
    <message id="report_Yes">
        <source>Yes, report</source>
        <translation>ايه، بلّغ</translation>
    </message>
    <message id="tasklora">
        <source>Tasklora</source>
        <translation>Tasklora</translation>
    </message>
    <message id="generic_Search">
        <source>Search</source>
        <translation>حوّس</translation>
    </message>
    <message id="generic_No_Requests_Found">
        <source>No requests found</source>
        <translation>ما لقينا حتى طلب</translation>
    </message>
    <message id="generic_No_Sent_Requests">
        <source>You have not sent any requests</source>
        <translation>ما بعثت حتى طلب</translation>
    </message>
    <message id="generic_View_Location">
        <source>View location</source>
        <translation>شوف البلاصة</translation>
    </message>
    <message id="chat_Not_Available">
        <source>Chat not available</source>
        <translation>المحادثة ما راهيش متوفرة</translation>
    </message>
    <message id="confirm_Remove_Request">
        <source>Are you sure you want to remove this request?</source>
        <translation>راك متأكد باللي تحب تنحّي هاد الطلب؟</translation>
    </message>
    <message id="request_Removed_Successfully">
        <source>Request removed successfully</source>
        <translation>الطلب تنحّى مليح</translation>
    </message>
    <message id="generic_No_Requests_Yet">
        <source>No requests yet</source>
        <translation>ما كانش طلبات حتى لضرك</translation>
    </message>
    <message id="generic_Cancel_Request">
        <source>Cancel request</source>
        <translation>بطّل الطلب</translation>
    </message>
    <message id="generic_About_To_Cancel_Request">
        <source>You are about to cancel this request</source>
        <translation>راك رايح تبطّل هاد الطلب</translation>
    </message>
    <message id="generic_Failed">
        <source>Failed</source>
        <translation>ما نجحش</translation>
    </message>
    <message id="generic_Request_Cancelle">
        <source>Request cancelled</source>
        <translation>الطلب تبطّل</translation>
    </message>
    <message id="generic_Request_Cancelled_Successfully">
        <source>Request cancelled successfully</source>
        <translation>الطلب تبطّل مليح</translation>
    </message>
    <message id="generic_Login">
        <source>login</source>
        <translation>دخول</translation>
    </message>
    <message id="generic_View_Profile">
        <source>View Profile</source>
        <translation>شوف البروفيل</translation>
    </message>
    <message id="start_mission_Now">
        <source>Start Tasklora Now</source>
        <translation>ابدا مع Tasklora ضرك</translation>
    </message>
    <message id="generic_Settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="generic_Requests">
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message id="generic_See_Requests_Here">
        <source>See your requests here</source>
        <translation>شوف الطلبات تاعك هنا</translation>
    </message>
    <message id="generic_Taskloras">
        <source>Taskloras</source>
        <translation>المهام</translation>
    </message>
    <message id="manage_Your_Taskloras">
        <source>Manage your taskloras</source>
        <translation>سيّر المهام تاعك</translation>
    </message>
    <message id="generic_Messages">
        <source>Messages</source>
        <translation>الميساجات</translation>
    </message>
    <message id="generic_Check_Messages">
        <source>Check your messages</source>
        <translation>شوف الميساجات تاعك</translation>
    </message>
    <message id="generic_Profile">
        <source>Profile</source>
        <translation>البروفيل</translation>
    </message>
    <message id="manage_Your_Profile">
        <source>Manage your profile</source>
        <translation>سيّر البروفيل تاعك</translation>
    </message>
    <message id="generic_Map">
        <source>Map</source>
        <translation>الكارطة</translation>
    </message>
    <message id="explore_Taskloras_Nearby">
        <source>Explore taskloras around your current area</source>
        <translation>شوف المهام اللي قراب منك</translation>
    </message>
    <message id="generic_Search_Location">
        <source>Search Location</source>
        <translation>حوّس على بلاصة</translation>
    </message>
    <message id="type_Place_To_Find_Taskloras">
        <source>Type a place name to move the map and find nearby taskloras</source>
        <translation>اكتب اسم بلاصة باش تحرّك الكارطة وتلقى المهام اللي قراب</translation>
    </message>
    <message id="generic_Search_Area">
        <source>Search Area</source>
        <translation>منطقة التحواس</translation>
    </message>
    <message id="adjust_Radius_For_Taskloras">
        <source>Adjust the radius to control how far taskloras are displayed</source>
        <translation>بدّل المسافة باش تختار قداش بعيد تبانلك المهام</translation>
    </message>
    <message id="generic_Map_Controls">
        <source>Map Controls</source>
        <translation>أزرار الكارطة</translation>
    </message>
    <message id="use_Map_Control_Buttons">
        <source>Use these buttons to zoom in/out and return to your location</source>
        <translation>استعمل هاد الأزرار باش تكبّر وتصغّر وترجع للبلاصة تاعك</translation>
    </message>
    <message id="tap_To_Create_Tasklora">
        <source>Tap here to create a new tasklora</source>
        <translation>اضغط هنا باش تدير مهمة جديدة</translation>
    </message>
    <message id="generic_SignIn_SignUp">
        <source>Sign in / Sign up</source>
        <translation>دخول / تسجيل</translation>
    </message>
    <message id="tap_To_Login_Or_Create_Account">
        <source>Tap this button to login or create your account</source>
        <translation>اضغط على هاد الزر باش تدخل ولا تدير حساب</translation>
    </message>
    <message id="generic_Your_Coins">
        <source>Your Coins</source>
        <translation>العملات تاعك</translation>
    </message>
    <message id="see_Total_Coins">
        <source>Here you can see your total coins</source>
        <translation>هنا تشوف ڨاع العملات تاعك</translation>
    </message>
    <message id="generic_Notifications">
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message id="check_Notifications_Here">
        <source>Check your notifications here</source>
        <translation>شوف الإشعارات تاعك هنا</translation>
    </message>
    <message id="generic_Your_Profile">
        <source>Your Profile</source>
        <translation>البروفيل تاعك</translation>
    </message>
    <message id="view_And_Edit_Profile">
        <source>You can view and edit your profile here</source>
        <translation>تقدر تشوف وتبدّل البروفيل تاعك هنا</translation>
    </message>
    <message id="requests_Chat">
        <source>Requests Chat</source>
        <translation>محادثات الطلبات</translation>
    </message>
    <message id="manage_Requests_Chat">
        <source>Here you can manage your conversations about Requests</source>
        <translation>هنا تسيّر المحادثات تاعك على الطلبات</translation>
    </message>
    <message id="taskloras_Chat">
        <source>Taskloras Chat</source>
        <translation>محادثات المهام</translation>
    </message>
    <message id="taskloras_Section_Description">
        <source>This section contains all conversations related to taskloras.</source>
        <translation>هنا تلقى ڨاع المحادثات اللي عندها علاقة بالمهام.</translation>
    </message>
    <message id="tap_To_Accept_Mission_Request">
        <source>Tap here to accept this tasklora request</source>
        <translation>اضغط هنا باش تقبل هاد الطلب</translation>
    </message>
    <message id="tap_To_Cancel_Tasklorist">
        <source>Tap here if you want to cancel or drop this tasklorist</source>
        <translation>اضغط هنا إلا حبيت تبطّل ولا تنحّي هاد الخدّام</translation>
    </message>
    <message id="generic_Update_Now">
        <source>Update now</source>
        <translation>حدّث ضرك</translation>
    </message>
    <message id="generic_Go_Back">
        <source>Go back</source>
        <translation>ارجع</translation>
    </message>
    <message id="generic_Loading">
        <source>Loading...</source>
        <translation>راهو يتحمّل...</translation>
    </message>
    <message id="generic_Latitude">
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message id="generic_Longitude">
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message id="generic_Type_Message_Here">
        <source>Type your message here</source>
        <translation>اكتب الميساج تاعك هنا</translation>
    </message>
    <message id="generic_Tap_For_View">
        <source>Tap to view</source>
        <translation>اضغط باش تشوف</translation>
    </message>
    <message id="mission_not_found">
        <source>Tasklora not found </source>
        <translation>المهمة ما كانش </translation>
    </message>
    <message id="generic_app_settings">
        <source>App settings</source>
        <translation>الإعدادات تاع التطبيق</translation>
    </message>
    <message id="your_balance">
        <source>Your Balance</source>
        <translation>الصولد تاعك</translation>
    </message>
    <message id="generic_free">
        <source>Free</source>
        <translation>بلاش</translation>
    </message>
    <message id="generic_paid">
        <source>Paid</source>
        <translation>مخلّصة</translation>
    </message>
    <message id="no_payments_yet">
        <source>You have not made any payments yet</source>
        <translation>مازال ما خلّصت حتى حاجة</translation>
    </message>
    <message id="generic_offer">
        <source>Offer</source>
        <translation>العرض</translation>
    </message>
    <message id="generic_Date">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="generic_bio">
        <source>Bio</source>
        <translation>شوية عليك</translation>
    </message>
    <message id="generic_birthday">
        <source>Birthday</source>
        <translation>تاريخ الزيادة</translation>
    </message>
    <message id="profile_saved_successfully">
        <source>Profile saved successfully</source>
        <translation>البروفيل تسجّل مليح</translation>
    </message>
    <message id="profile_updated_successfully">
        <source>Profile updated successfully</source>
        <translation>البروفيل تبدّل مليح</translation>
    </message>
    <message id="failed_save_profile">
        <source>Failed to save profile</source>
        <translation>ما قدرناش نسجلو البروفيل</translation>
    </message>
    <message id="generic_save_change">
        <source>Save changes</source>
        <translation>سجّل التبديلات</translation>
    </message>
    <message id="saving_profile">
        <source>Saving profile...</source>
        <translation>راني نسجّل البروفيل...</translation>
    </message>
    <message id="reviews_clients_here">
        <source>Reviews from clients will appear here</source>
        <translation>الآراء تاع الزبائن يبانو هنا</translation>
    </message>
    <message id="review">
        <source>review</source>
        <translation>رأي</translation>
    </message>
    <message id="payments_history">
        <source>Payments History</source>
        <translation>سجل الخلاصات</translation>
    </message>
    <message id="generic_email_invalid">
        <source>Please enter a valid email address.</source>
        <translation>دخّل إيمايل صحيح.</translation>
    </message>
    <message id="generic_phone_start_invalid">
        <source>Phone must start with 05, 06, or 07</source>
        <translation>النيميرو لازم يبدا بـ 05 ولا 06 ولا 07</translation>
    </message>
    <message id="generic_phone_digits_only">
        <source>Phone number must contain digits only</source>
        <translation>النيميرو لازم يكون فيه غير الأرقام</translation>
    </message>
    <message id="generic_phone_length_invalid">
        <source>Phone number must be exactly 10 digits</source>
        <translation>النيميرو لازم يكون فيه 10 أرقام بالضبط</translation>
    </message>
    <message id="generic_date_invalid">
        <source>Invalid date</source>
        <translation>التاريخ ماشي صحيح</translation>
    </message>
    <message id="generic_year_invalid">
        <source>Invalid year</source>
        <translation>العام ماشي صحيح</translation>
    </message>
    <message id="generic_day_out_of_range">
        <source>Day out of range</source>
        <translation>النهار ماشي صحيح</translation>
    </message>
    <message id="generic_date_format_invalid">
        <source>Invalid date format. Use DD/MM/YYYY</source>
        <translation>الفورما تاع التاريخ ماشي صحيحة. اكتب يوم/شهر/عام</translation>
    </message>
    <message id="generic_month_out_of_range">
        <source>Month out of range</source>
        <translation>الشهر ماشي صحيح</translation>
    </message>
    <message id="generic_my_account">
        <source>My account</source>
        <translation>الحساب تاعي</translation>
    </message>
    <message id="account_edit_description">
        <source>Edit your personal information</source>
        <translation>بدّل المعلومات الشخصية تاعك</translation>
    </message>
    <message id="reviews_manage">
        <source>View and manage your reviews</source>
        <translation>شوف وسيّر الآراء تاعك</translation>
    </message>
    <message id="coins_manage">
        <source>Manage your coins</source>
        <translation>سيّر العملات تاعك</translation>
    </message>
    <message id="transactions_view">
        <source>View your transactions</source>
        <translation>شوف العمليات تاعك</translation>
    </message>
    <message id="generic_password_security">
        <source>Password and security</source>
        <translation>كلمة السر والأمان</translation>
    </message>
    <message id="account_security_manage">
        <source>Manage your account security</source>
        <translation>سيّر الأمان تاع الحساب تاعك</translation>
    </message>
    <message id="generic_preferences">
        <source>Preferences</source>
        <translation>الخيارات</translation>
    </message>
    <message id="generic_theme">
        <source>Theme</source>
        <translation>الشكل</translation>
    </message>
    <message id="generic_appearance_adjust">
        <source>Adjust the appearance of the app</source>
        <translation>بدّل الشكل تاع التطبيق</translation>
    </message>
    <message id="generic_help_center">
        <source>Help center</source>
        <translation>مركز المعاونة</translation>
    </message>
    <message id="generic_language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="permission_denied_forever_title">
        <source>Permission denied</source>
        <translation>الإذن ترفض</translation>
    </message>
    <message id="permission_denied_forever_message">
        <source>Permission has been permanently denied. Please enable it in your device settings</source>
        <translation>الإذن ترفض نهائيا. فعّلو من الإعدادات تاع الجهاز تاعك</translation>
    </message>
    <message id="coming_soon">
        <source>Coming soon</source>
        <translation>قريب</translation>
    </message>
    <message id="my_Requests">
        <source>My Requests</source>
        <translation>الطلبات تاعي</translation>
    </message>
    <message id="my_Messages">
        <source>My Messages</source>
        <translation>الميساجات تاعي</translation>
    </message>
    <message id="update_user">
        <source>Update user</source>
        <translation>بدّل المستعمل</translation>
    </message>
    <message id="failed_to_save_changes">
        <source>Failed to save changes</source>
        <translation>ما قدرناش نسجلو التبديلات</translation>
    </message>
    <message id="tasklora_activity">
        <source>Tasklora activity</source>
        <translation>النشاط في Tasklora</translation>
    </message>
    <message id="select_a_conversation_to_start_chatting">
        <source>Select a conversation to start chatting</source>
        <translation>اختار محادثة باش تبدا تهدر</translation>
    </message>
    <message id="report_submitted">
        <source>Report submitted</source>
        <translation>البلاغ تبعث</translation>
    </message>
    <message id="last_message_at">
        <source>Last message at</source>
        <translation>آخر ميساج في</translation>
    </message>
    <message id="cannot_reply_to_conversation">
        <source>You cannot reply to this conversation</source>
        <translation>ما تقدرش ترد على هاد المحادثة</translation>
    </message>
    <message id="chat_reply">
        <source>Reply</source>
        <translation>رد</translation>
    </message>
    <message id="chat_send_again">
        <source>Send again</source>
        <translation>عاود ابعث</translation>
    </message>
    <message id="MISSION_published">
        <source>Published</source>
        <translation>منشورة</translation>
    </message>
    <message id="MISSION_inProgress">
        <source>In progress</source>
        <translation>راهي ماشية</translation>
    </message>
    <message id="MISSION_done">
        <source>Done</source>
        <translation>كمّلت</translation>
    </message>
    <message id="MISSION_draft">
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message id="MISSION_cancelled">
        <source>Cancelled</source>
        <translation>تبطّلت</translation>
    </message>
    <message id="MISSION_pendingValidation">
        <source>Pending validation</source>
        <translation>تستنّى التأكيد</translation>
    </message>
    <message id="MISSION_LINK_accepted">
        <source>Accepted</source>
        <translation>تقبل</translation>
    </message>
    <message id="MISSION_LINK_pending">
        <source>Pending</source>
        <translation>يستنّى</translation>
    </message>
    <message id="MISSION_LINK_rejected">
        <source>Rejected</source>
        <translation>ترفض</translation>
    </message>
    <message id="generic_unknown_status">
        <source>Unknown status</source>
        <translation>حالة ما نعرفوهاش</translation>
    </message>
    <message id="category_plumbing">
        <source>Plumbing</source>
        <translation>البلومبري</translation>
    </message>
    <message id="category_electrical">
        <source>Electrical</source>
        <translation>التريسيتي</translation>
    </message>
    <message id="category_transportDelivery">
        <source>Transport &amp; Delivery</source>
        <translation>النقل والتوصيل</translation>
    </message>
    <message id="category_cleaning">
        <source>Cleaning</source>
        <translation>التنظيف</translation>
    </message>
    <message id="category_masonry">
        <source>Masonry</source>
        <translation>البني</translation>
    </message>
    <message id="category_applianceRepair">
        <source>Appliance Repair</source>
        <translation>تصليح الأجهزة تاع الدار</translation>
    </message>
    <message id="category_moving">
        <source>Moving</source>
        <translation>الرحيل</translation>
    </message>
    <message id="category_airConditionningHeating">
        <source>Air Conditioning &amp; Heating</source>
        <translation>الكليماتيزور والشوفاج</translation>
    </message>
    <message id="category_handyman">
        <source>Handyman</source>
        <translation>البريكولاج</translation>
    </message>
    <message id="category_locksmith">
        <source>Locksmith</source>
        <translation>المفاتح والكادنات</translation>
    </message>
    <message id="category_carpentryFurnitureAssembly">
        <source>Carpentry &amp; Furniture Assembly</source>
        <translation>النجارة وتركيب الأثاث</translation>
    </message>
    <message id="category_paintingDecoration">
        <source>Painting &amp; Decoration</source>
        <translation>الصباغة والديكور</translation>
    </message>
    <message id="category_gasInstallationRepair">
        <source>Gas Installation &amp; Repair</source>
        <translation>تركيب وتصليح الغاز</translation>
    </message>
    <message id="category_alluminumPvcWindows">
        <source>Aluminum &amp; PVC Windows</source>
        <translation>الطيقان تاع الألمنيوم وPVC</translation>
    </message>
    <message id="category_tileInstallation">
        <source>Tile Installation</source>
        <translation>تركيب الزليج</translation>
    </message>
    <message id="category_other">
        <source>Other</source>
        <translation>حاجة أخرى</translation>
    </message>
    <message id="Keys_">
        <source>Keys</source>
        <translation>الرموز</translation>
    </message>
    <message id="Filter_Pins">
        <source>Filter pins</source>
        <translation>صفّي العلامات</translation>
    </message>
    <message id="Apply">
        <source>Apply</source>
        <translation>طبّق</translation>
    </message>
    <message id="pin_type_mission">
        <source>tasklora</source>
        <translation>مهمة</translation>
    </message>
    <message id="pin_type_public">
        <source>Public</source>
        <translation>عمومي</translation>
    </message>
    <message id="pin_type_historic">
        <source>Historic</source>
        <translation>تاريخي</translation>
    </message>
    <message id="pin_type_event">
        <source>Event</source>
        <translation>حدث</translation>
    </message>
    <message id="pin_type_store">
        <source>Store</source>
        <translation>حانوت</translation>
    </message>
    <message id="invalid_number">
        <source>must be a valid number.</source>
        <translation>لازم يكون رقم صحيح.</translation>
    </message>
    <message id="filter_by_tasklora_categories">
        <source>Filter by tasklora categories</source>
        <translation>صفّي حسب أنواع المهام</translation>
    </message>
    <message id="generic_notification_type">
        <source>Notification type</source>
        <translation>نوع الإشعار</translation>
    </message>
    <message id="pin_not_found">
        <source>Pin not found</source>
        <translation>العلامة ما كانش</translation>
    </message>
    <message id="preferred_language">
        <source>Preferred language</source>
        <translation>اللغة اللي تحبها</translation>
    </message>
    <message id="check_this_tasklora">
        <source>Check this tasklora</source>
        <translation>شوف هاد المهمة</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>فوت</translation>
    </message>
    <message id="check_this_pin_on_tasklora">
        <source>Check this pin on Tasklora</source>
        <translation>شوف هاد العلامة في Tasklora</translation>
    </message>
    <message id="check_this_tasklora_on_tasklora_app">
        <source>Check this tasklora on the Tasklora app</source>
        <translation>شوف هاد المهمة في تطبيق Tasklora</translation>
    </message>
    <message id="for_a_better_experience_continue_on_app_or_download_it">
        <source>For a better experience, continue on the app or download it</source>
        <translation>باش تكون التجربة خير، كمّل في التطبيق ولا حمّلو</translation>
    </message>
    <message id="Generic_continue">
        <source>Continue</source>
        <translation>كمّل</translation>
    </message>
    <message id="open_app">
        <source>Open App</source>
        <translation>افتح التطبيق</translation>
    </message>
    <message id="public_name">
        <source>Public name</source>
        <translation>الاسم اللي يبان للناس</translation>
    </message>
    <message id="help_center_description">
        <source>Find answers to your questions and contact our support team</source>
        <translation>لقى أجوبة على الأسئلة تاعك واتصل بالفريق تاع الدعم</translation>
    </message>
    <message id="tasklora_support">
        <source>Tasklora support</source>
        <translation>الدعم تاع Tasklora</translation>
    </message>
    <message id="clear_all">
        <source>Clear all</source>
        <translation>امسح ڨاع</translation>
    </message>
    <message id="next">
        <source>Next</source>
        <translation>اللي موراه</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>صافي</translation>
    </message>
    <message id="validation_old_not_less_18">
        <source>You must be at least 18 years old</source>
        <translation>لازم يكون عندك 18 سنة على الأقل</translation>
    </message>
    <message id="Welcome_back">
        <source>Welcome back</source>
        <translation>مرحبا بيك من جديد</translation>
    </message>
    <message id="Jump_back_into_Tasklora_and_continue_your_tasklora">
        <source>Jump back into Tasklora and continue your tasklora</source>
        <translation>ولّي لـ Tasklora وكمّل المهمة تاعك</translation>
    </message>
    <message id="Join_Tasklora">
        <source>Join Tasklora </source>
        <translation>ادخل معانا في Tasklora </translation>
    </message>
    <message id="Create_your_account_and_start_exploring_taskloras_near_you">
        <source>Create your account and start exploring taskloras near you</source>
        <translation>دير الحساب تاعك وابدا شوف المهام اللي قراب منك</translation>
    </message>
    <message id="Get_Started">
        <source>Get Started</source>
        <translation>يالاه نبداو</translation>
    </message>
    <message id="Sign_up">
        <source>Sign up</source>
        <translation>سجّل</translation>
    </message>
    <message id="Click_to_show_messages">
        <source>Click to show messages</source>
        <translation>اضغط باش تشوف الميساجات</translation>
    </message>
    <message id="Press_back_again_to_exit">
        <source>Press back again to exit</source>
        <translation>اضغط رجوع مرة أخرى باش تخرج</translation>
    </message>
    <message id="Start_and_add_new_tasklora">
        <source>Start and add a new tasklora</source>
        <translation>ابدا وزيد مهمة جديدة</translation>
    </message>
    <message id="There_are_no_taskloras_added_yet">
        <source>There are no taskloras added yet</source>
        <translation>مازال ما تزادت حتى مهمة</translation>
    </message>
    <message id="There_are_no_archived_conversations">
        <source>There are no archived conversations</source>
        <translation>ما كانش محادثات مأرشفة</translation>
    </message>
    <message id="mission_added_without_photos">
        <source>Tasklora added without its photos</source>
        <translation>المهمة تزادت بلا التصاور تاعها</translation>
    </message>
    <message id="mission_Photos_Not_Uploaded">
        <source>Your mission was published, but its photos could not be uploaded. Add them again from the edit screen.</source>
        <translation>المهمة تاعك تنشرات، بصح التصاور تاعها ما تحمّلوش. زيدهم مرة أخرى من شاشة التعديل.</translation>
    </message>
    <message id="link_copied_to_clipboard">
        <source>The link has been copied to the clipboard</source>
        <translation>الرابط تنسخ في الحافظة</translation>
    </message>
    <message id="voice_No_Microphone">
        <source>No microphone found. Connect a microphone to record a voice message.</source>
        <translation>ما لقيناش ميكروفون. وصّل ميكروفون باش تسجّل ميساج صوتي.</translation>
    </message>
    <message id="voice_Recording_Unavailable">
        <source>Voice messages cannot be recorded on this computer.</source>
        <translation>ما نقدروش نسجّلو ميساجات صوتية في هاد الكمبيوتر.</translation>
    </message>
    <message id="voice_Recording_Failed">
        <source>The voice message could not be recorded. Please try again.</source>
        <translation>الميساج الصوتي ما تسجّلش. عاود جرّب.</translation>
    </message>
    <message id="voice_Playback_Failed">
        <source>This voice message cannot be played</source>
        <translation>هاد الميساج الصوتي ما يخدمش</translation>
    </message>
    <message id="pack_Starter">
        <source>Starter Pack</source>
        <translation>الباقة تاع البداية</translation>
    </message>
    <message id="pack_Popular">
        <source>Popular Pack</source>
        <translation>الباقة اللي يحبوها الناس</translation>
    </message>
    <message id="pack_Pro">
        <source>Pro Pack</source>
        <translation>الباقة تاع المحترفين</translation>
    </message>
    <message id="payment_Product_Id">
        <source>Product ID</source>
        <translation>الرقم تاع المنتوج</translation>
    </message>
    <message id="payment_Transaction">
        <source>Transaction</source>
        <translation>العملية</translation>
    </message>
    <message id="web_View_Refused_As_Root">
        <source>This page cannot open while Tasklora runs as the administrator (root). Start Tasklora as your own user.</source>
        <translation>ما تنجمش هاد الصفحة تتحل كي يكون Tasklora خدام بصلاحيات المسؤول (root). شعّل Tasklora بالحساب ديالك.</translation>
    </message>
    <message id="load_stalled">
        <source>The server is taking too long to answer.</source>
        <translation>السيرفر راهو طوّل بزاف باش يجاوب.</translation>
    </message>
    <message id="chat_offline_retrying">
        <source>Offline, retrying…</source>
        <translation>ماكانش كونيكسيون، راهو يعاود…</translation>
    </message>
    <message id="chat_reaction_undelivered">
        <source>A reaction could not be sent yet; it will be sent again when the connection is back.</source>
        <translation>التفاعل مابعثش حتى الآن؛ يتبعث كي ترجع الكونيكسيون.</translation>
    </message>
    <message id="chat_message_too_long">
        <source>This message is too long to send. Shorten it or split it into several messages.</source>
        <translation>هاد الميساج طويل بزاف باش يتبعث. قصّرو ولا قسمو على بزاف ميساجات.</translation>
    </message>
    <message id="sign_In_Not_Kept">
        <source>Your sign-in cannot be kept</source>
        <translation>ما نقدروش نحفظو الدخول تاعك</translation>
    </message>
    <message id="sign_In_Not_Kept_Details">
        <source>The application's data folder cannot be written. You stay signed in until you close the application.</source>
        <translation>ما نقدروش نكتبو في دوسي المعطيات تاع التطبيق. تبقى داخل حتى تسكّر التطبيق.</translation>
    </message>
    <message id="sign_In_Not_Kept_Signed_Out_Details">
        <source>The application's data folder cannot be written. If you sign in, you stay signed in only until you close the application.</source>
        <translation>ما نقدروش نكتبو في دوسي المعطيات تاع التطبيق. إذا دخلت، تبقى داخل غير حتى تسكّر التطبيق.</translation>
    </message>
    <message id="receipt_Save_Failed">
        <source>The receipt could not be saved. Check the free space in your documents folder; any earlier copy was kept.</source>
        <translation>ما قدرناش نحفظو الوصل. شوف البلاصة الفارغة في دوسي المستندات؛ النسخة اللي كانت قبل راهي محفوظة.</translation>
    </message>
    <message id="file_Dialog_Open">
        <source>Open</source>
        <translation>حلّ</translation>
    </message>
    <message id="file_Dialog_File_Name">
        <source>File name</source>
        <translation>اسم الفيشي</translation>
    </message>
    <message id="file_Dialog_Filter">
        <source>Filter</source>
        <translation>فيلتر</translation>
    </message>
    <message id="file_Dialog_Images">
        <source>Images</source>
        <translation>التصاور</translation>
    </message>
    <message id="file_Dialog_All_Files">
        <source>All files</source>
        <translation>قاع الفيشيات</translation>
    </message>
    <message id="generic_Error">
        <source>Error</source>
        <translation>غلطة</translation>
    </message>
    <message id="mission_Requester_Information">
        <source>Requester information</source>
        <translation>المعلومات تاع اللي طلب</translation>
    </message>
    <message id="signed_Out_Settings_Lost">
        <source>You are signed out</source>
        <translation>راك خرجت</translation>
    </message>
    <message id="signed_Out_Settings_Lost_Details">
        <source>Some of your settings on this computer could not be kept: the application's data folder is full or cannot be written.</source>
        <translation>ما قدرناش نحفظو شوية من الإعدادات تاعك في هاد البيسي: الدوسي تاع المعطيات تاع التطبيق عامر ولا ما نقدروش نكتبو فيه.</translation>
    </message>
    <message id="signed_Out_Settings_Reset_Details">
        <source>Your settings on this computer were reset.</source>
        <translation>الإعدادات تاعك في هاد البيسي رجعو كيما كانو.</translation>
    </message>
    <message id="sign_Out_Not_Kept">
        <source>Your sign-out cannot be kept</source>
        <translation>ما نقدروش نحفظو الخروج تاعك</translation>
    </message>
    <message id="sign_Out_Not_Kept_Details">
        <source>The sign-in saved on this computer could not be removed: the application's data folder cannot be changed. You stay signed out until you close the application; its next start signs you in again.</source>
        <translation>ما قدرناش نمسحو الدخول المحفوظ في هاد البيسي: ما نقدروش نبدلو الدوسي تاع المعطيات تاع التطبيق. تبقى خارج حتى تسكّر التطبيق؛ وكي تحلّو مرة أخرى تدخل من جديد.</translation>
    </message>
    <message id="failure_server_unreachable">
        <source>The server cannot be reached</source>
        <translation>ما قدرناش نوصلو للسيرفر</translation>
    </message>
    <message id="failure_offline">
        <source>No network connection: the server cannot be reached</source>
        <translation>ماكانش كونيكسيون: ما قدرناش نوصلو للسيرفر</translation>
    </message>
    <message id="failure_server_timed_out">
        <source>The server did not answer in time</source>
        <translation>السيرفر ما جاوبش في الوقت</translation>
    </message>
    <message id="human_check_load_failed">
        <source>The human check could not load</source>
        <translation>ما قدرناش نحمّلو التحقق</translation>
    </message>
</context>
</TS>
